// Readers of the watershed configuration and the derived initial state.
#pragma once

#include <string>

namespace okav::io {
class InFile;
}

namespace okav {

// Where a date of an input schedule (calendar year; day of the year as JDT
// numbers it, the number the day loop compares) lies against the run's
// simulated days: before the first, among them, or after the last.  For
// start-up, while CUR_YEAR still holds the first year.
enum class RunDatePlace { before, within, after };
RunDatePlace run_date_place(int year, int day);
// What is wrong with a date that run_date_place puts before the run: its
// year before the first year, or its day before the first day.
std::string before_run_text(int year, int day);
// A dated entry of `file` (`what`: "land-use update", "practice"), on line
// `line`, that run_date_place puts before the run and so never comes: kept
// until say_entries_before_run says, once the start-up inputs are read, how
// many of which files there are (a line on the screen and a warning on
// standard error) and forgets them.  forget_entries_before_run forgets them
// unsaid.
void note_entry_before_run(const std::string& file, const char* what, int line);
void say_entries_before_run();
void forget_entries_before_run();

void READFIG();   // watershed configuration: the routing-command list and every object's files
void READINPT();  // initial state of every HRU, subbasin and reach derived from the inputs

// Object readers called while the configuration is read (not yet built
// where their file says so).
void READSUB();       // subbasin file of subbasin CMD_NUM1: its values, the HRU list and every HRU's files
void READHRU();       // HRU general file of HRU CUR_HRU
void READGW();        // groundwater file of HRU CUR_HRU
void READSDR();       // tile-drain file of HRU CUR_HRU
void READSEPTICBZ();  // septic system file of HRU CUR_HRU
// The lines of the septic file of HRU `hru` that gave its biozone's depth
// and thickness (0: the file ended before them), for the soil reader's
// refusals of a biozone its profile cannot hold.
struct SepticBiozoneLines {
  int hru = 0, bz_z = 0, bz_thk = 0;
};
extern SepticBiozoneLines SEPTIC_BZ_LINES;
void READCHM();       // soil chemical file of HRU CUR_HRU
void READMGT();       // management file of HRU CUR_HRU: header values and the operation schedule
void READSOL();       // soil file of HRU CUR_HRU and the set-up of its profile
void READWGN();       // weather-generator statistics of the subbasin being read
void READOPS();       // scheduled-practice file of HRU CUR_HRU
void READSNO();       // elevation-band snow file of the subbasin being read
void READWUS();       // water-use file of the subbasin being read
void READPND();       // pond and wetland file of the subbasin being read
// Urban BMP files of the subbasin being read, each open on `f` (READPND
// opens and closes them); false when the file ended, which ends the chain of
// the subbasin's BMP files.
bool read_detention_pond_file(io::InFile& f);
bool read_wet_pond_file(io::InFile& f);
bool read_retention_irrigation_file(io::InFile& f);
bool read_sed_fil_file(io::InFile& f);
// The line of the subbasin's BMP file that gave `item` (0 when no file gave
// it), for the set-up's refusals; READPND forgets them before each
// subbasin's files are read.
int bmp_value_line(std::string_view item);
void forget_bmp_value_lines();
void BMPINIT();       // urban BMP set-up of the subbasin being read (sub-daily routing)
// Opening sizes of a detention-pond stage from its design flow (m3/s) and
// discharge-coefficient factor: an orifice's diameter; a weir's width and
// depth from its width-to-depth ratio (m). No size for values of 0 or below.
void EST_ORFDIM(float& flow, float& diameter, float& factor);
void EST_WEIRDIM(float& ratio, float& flow, float& width, float& depth, float& factor);
// Bottom width (m) of the wet pond of reach j from its permanent pool, depth,
// side slope and length-to-width ratio; 0 when they give the pond no real
// shape, which wet_pond_shape_fault describes naming the subbasin.
float wet_pond_bottom_width(int j);
std::string wet_pond_shape_fault(int j);
// Reach and reservoir readers: the configuration reader opens the object's
// files into io::RTE_FILE, io::SWQ_FILE, io::RES_FILE and io::LWQ_FILE
// (io/units.hpp) and sets the object's number first; each reader reads its
// file from the first line and closes it.
void READRTE();       // reach routing file of reach CUR_REACH (required)
void READSWQ();       // stream water-quality file of reach CUR_REACH (defaults when missing)
void READRES();       // reservoir file of reservoir DAY_OF_YEAR, with its outflow files
// Name of the file reservoir r was read from, for start-up messages (blank
// for a reservoir not read).
const std::string& reservoir_file_label(int r);
// Where the value `item` (RES_SUB, RES_ESA or RES_PSA) of reservoir r comes
// from, for start-up messages: "res1.res, line 5", or, for a value the
// reservoir file does not give (a default), the configuration line of the
// reservoir command and the file it names.
std::string reservoir_value_place(int r, std::string_view item);
void READLWQ();       // lake water-quality file of reservoir DAY_OF_YEAR (only when named)
void LWQDEF();        // lake defaults of reservoir DAY_OF_YEAR (every reservoir command, last)
void READRU();        // routing-unit file of the subbasin of the current command
// What is wrong with the landscape-routing flag (columns 105-110) of an HRU
// line of a subbasin file that is no whole number, and what to write.
std::string landscape_flag_detail(std::string_view line);
void READMON();       // monthly recorded-load file of the current command
void READYR();        // yearly recorded-load file of the current command
void READCNST();      // constant recorded-load file of the current command

}  // namespace okav
