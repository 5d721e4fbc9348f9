// Values no watershed can have, each in a reader that took it without a
// bound and let it trap, print asterisks or leave a negative mass days
// later, and input files that are missing: on an edited copy of the sample
// (or of its sub-daily variant with the urban BMP files) the run ends at
// start-up, or on the day the measured record is read, with a message naming
// the file, the line and the item (for a missing file, the line naming it),
// without a floating-point trap, and leaves every input as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "edited_copy.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

using edited_copy::lines_of;
using edited_copy::set_line;
using edited_copy::slurp;
using edited_copy::spill;
using edited_copy::write_lines;

// A management operation line in its fixed columns: month, day, code,
// parameter 1 and the texts of parameters 4 and 5 (columns 32-43, 45-50).
std::string operation(int month, int day, int code, int p1, const char* p4, const char* p5 = "") {
  // The widths and single blanks add up to 50 columns: month 1-3, day 5-6, code 17-18, parameter 1
  // in 20-23, parameter 4 in 32-43 and parameter 5 in 45-50. Parameters 4 and 5 are passed as text
  // so that a case can control their exact spelling. A width is only a minimum, so a longer text
  // would push the later columns to the right.
  char buf[128];
  std::snprintf(buf, sizeof buf, "%3d %2d %8s %2d %4d %3s %2s %12s %6s", month, day, "", code, p1,
                "", "", p4, p5);
  return buf;
}

// A soil or soil-chemical layer line: 27 columns of text, then one 12-column
// field per layer.
std::string layer_line(const char* label, std::initializer_list<const char*> fields) {
  // One leading blank and 26 columns of label give the 27 columns of text. A label longer than 26
  // characters would shift every field after it.
  char buf[32];
  std::snprintf(buf, sizeof buf, " %-26s", label);
  std::string line = buf;
  for (const char* f : fields) {
    // Field n ends in column 27 + 12n: field 1 fills columns 28-39 and field 2 columns 40-51. The
    // buffer can be used again because its text has already been copied into the line.
    std::snprintf(buf, sizeof buf, "%12s", f);
    line += buf;
  }
  return line;
}

// The sample a case starts from; copy_sample maps each kind to its directory and adds the practice
// files for UrbanBmps.
enum class Sample { Daily, Measured, UrbanBmps, Landscape };

// One edit of a sample and the refusal it must cause. The edit both changes the files and returns
// the expected texts, which keeps the changed line and the line named in the message side by side.
struct Case {
  const char* what;
  Sample sample;
  // Edits the copy; returns the texts the message must hold (the file,
  // "line N" and the item).
  std::function<std::vector<std::string>(const fs::path&)> edit;
};

using Texts = std::vector<std::string>;

const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      // Urban structural practices.
      {"a wet pond wall flatter than any", Sample::UrbanBmps,
       [](const fs::path& d) {
         // A float ends near 3.4e38, so 1.0e38 can still be stored but overflows once it is
         // squared or multiplied by 10. That makes it a useful probe throughout this table:
         // reading it succeeds, and only a bound can stop it.
         set_line(d / "sub1.wtp", 15, "  1.0e38   | WTP_SDSLOPE");
         return Texts{"sub1.wtp, line 15", "WTP_SDSLOPE"};
       }},
      {"a wet pond outlet pipe thinner than a millimetre", Sample::UrbanBmps,
       [](const fs::path& d) {
         // 1.0e-38 is greater than zero, so a check for a positive value would let it pass, yet 10
         // divided by it is already beyond a float. The lower bound has to be a real size.
         set_line(d / "sub1.wtp", 25, "  1.0e-38  | WTP_PDIA");
         return Texts{"sub1.wtp, line 25", "WTP_PDIA"};
       }},
      {"a wet pond's sediment concentration beyond the solids themselves", Sample::UrbanBmps,
       [](const fs::path& d) {
         set_line(d / "sub1.wtp", 10, "  1.0e38   | WTP_SEDI");
         return Texts{"sub1.wtp, line 10", "WTP_SEDI"};
       }},
      {"a detention pond stage set higher than the Earth's relief", Sample::UrbanBmps,
       [](const fs::path& d) {
         // The line holds three values and only the third is out of range, so the item in the
         // message must be that of the third.
         set_line(d / "sub1.dtp", 23, " 0 0.3 1.0e38  | DTP_ADDON (m)");
         return Texts{"sub1.dtp, line 23", "DTP_ADDON"};
       }},
      {"a retention-irrigation basin holding more than the Earth's water", Sample::UrbanBmps,
       [](const fs::path& d) {
         set_line(d / "sub1.ri", 11, " 1.0e38     | RI_QI (m3)");
         return Texts{"sub1.ri, line 11", "RI_QI"};
       }},
      {"a sand filter porosity of 2.65", Sample::UrbanBmps,
       [](const fs::path& d) {
         // 2.65 is an ordinary number that does not overflow; it is refused only because a
         // porosity is a fraction of the volume.
         set_line(d / "sub1.sf", 30, " 2.65       | FT_POR");
         return Texts{"sub1.sf, line 30", "FT_POR"};
       }},
      {"a sand filter line deleted, moving the particle density into the porosity",
       Sample::UrbanBmps,
       [](const fs::path& d) {
         auto v = lines_of(d / "sub1.sf");
         v.erase(v.begin() + 28);  // FT_H
         write_lines(d / "sub1.sf", v);
         return Texts{"sub1.sf, line 30", "FT_POR"};
       }},
      {"a negative seepage rate of a sedimentation pond", Sample::UrbanBmps,
       [](const fs::path& d) {
         set_line(d / "sub1.sf", 16, " -1.0e38    | SP_K (mm/h)");
         return Texts{"sub1.sf, line 16", "SP_K"};
       }},
      // Management operations.
      {"a fertiliser application of 1e38 kg/ha", Sample::Daily,
       [](const fs::path& d) {
         // The amount is parameter 4 of operation code 3. The message must give it the meaning it
         // has for this operation, not just its parameter number.
         set_line(d / "cornsoy.mgt", 32, operation(4, 28, 3, 1, "1.0E38", "0.20"));
         return Texts{"cornsoy.mgt, line 32", "fertiliser amount"};
       }},
      {"a harvest index of 1e38", Sample::Daily,
       [](const fs::path& d) {
         // The harvest index is parameter 5, whose field is six columns wide, and "1.0E38" fills
         // it exactly. Parameter 4 stays blank.
         set_line(d / "cornsoy.mgt", 38, operation(10, 15, 5, 0, "", "1.0E38"));
         return Texts{"cornsoy.mgt, line 38", "harvest index"};
       }},
      {"a pesticide amount of -1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 35, operation(5, 6, 4, 1, "-1.0E38"));
         return Texts{"cornsoy.mgt, line 35", "pesticide amount"};
       }},
      // Reaches, reservoirs, drains.
      {"a main channel 1e-38 m wide", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "reach1.rte", 2, "         1.0e-38    | CH_W(2)");
         return Texts{"reach1.rte, line 2", "CH_W(2)"};
       }},
      {"a main channel 1e-38 km long", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "reach1.rte", 5, "         1.0e-38    | CH_L2");
         return Texts{"reach1.rte, line 5", "CH_L2"};
       }},
      {"a measured daily reservoir outflow of 1e38 m3/s", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "res1.res", 14, "               3    | IRESCO");
         set_line(d / "res1.res", 32, "resdayo.dat  | RESDAYO");
         spill(d / "resdayo.dat", "Willow Lake measured outflow (m3/s)\n    2.50\n    2.40\n  1.0E38\n");
         return Texts{"resdayo.dat, line 4", "daily outflow"};
       }},
      {"a tile-drain storage of 1e38 mm", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "h6.sdr", 7, "          1.0e38    | SSTMAXD");
         return Texts{"h6.sdr, line 7", "SSTMAXD"};
       }},
      {"an urban HRU whose land type the empty urban database lacks", Sample::Daily,
       [](const fs::path& d) {
         // The file exists but is empty, so opening it succeeds and the lack shows only when an
         // HRU asks for its land type. The message therefore has to name the management line and
         // the database.
         spill(d / "urban.dat", "");
         return Texts{"urban.mgt, line 17", "URBLU", "urban.dat"};
       }},
      // Soils and aquifers.
      {"a P percolation coefficient of 1e38", Sample::Daily,
       [](const fs::path& d) {
         // The first field belongs to layer 1, so the message must name the layer as well as the
         // item. The next two cases put their value in fields 2 and 3 and expect layers 2 and 3.
         set_line(d / "crop.chm", 8,
                  layer_line("P percolation coefficient", {"1.0E38", "10.00", "10.00", "10.00"}));
         return Texts{"crop.chm, line 8", "PPERCO_SUB, layer 1"};
       }},
      {"a soil nitrate of 1e9 mg/kg", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "crop.chm", 4,
                  layer_line("nitrate N (mg/kg)", {"8.00", "1.0E9", "2.00", "1.00"}));
         return Texts{"crop.chm, line 4", "SOL_NO3, layer 2"};
       }},
      {"a soil organic carbon of -99999 %", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "clayloam.sol", 12,
                  layer_line("Organic carbon (% mass)", {"2.10", "1.20", "-99999.00", "0.30"}));
         return Texts{"clayloam.sol, line 12", "SOL_CBN, layer 3"};
       }},
      {"a missing aquifer line moving the later values up", Sample::Daily,
       [](const fs::path& d) {
         auto v = lines_of(d / "sub1.gw");
         v.erase(v.begin() + 9);  // GWHT: the specific yield moves up, the nitrate into it
         write_lines(d / "sub1.gw", v);
         return Texts{"sub1.gw, line 11", "GW_SPYLD"};
       }},
      // Weather.
      {"a measured temperature of 1e9 degrees", Sample::Measured,
       [](const fs::path& d) {
         // The year takes four columns and the day three, followed by two temperatures of five
         // columns each: " 1.E9" and "-10.7". They touch, so only the column positions separate
         // them.
         set_line(d / "tmp1.tmp", 6, "2005002 1.E9-10.7");
         return Texts{"tmp1.tmp, line 6", "maximum temperature"};
       }},
      {"a temperature gage the measured weather files do not hold", Sample::Measured,
       [](const fs::path& d) {
         set_line(d / "sub3.sub", 8, "          -99999    | ITGAGE");
         return Texts{"sub3.sub, line 8", "ITGAGE"};
       }},
      {"a negative canopy storage", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "h9.hru", 9, "          -1.0e38    | CANMX");
         return Texts{"h9.hru, line 9", "CANMX"};
       }},
      // Weather-generator statistics beyond any climate.
      {"a mean monthly precipitation of a million millimetres", Sample::Daily,
       [](const fs::path& d) {
         // Twelve fields of six columns, one per month. "1.00E6" fills the first exactly, so the
         // other months keep their columns and the message must say month 1.
         set_line(d / "sub1.wgn", 9,
                  "1.00E6 26.40 58.20 86.10110.50124.70104.60101.30 82.00 61.50 50.30 31.00");
         return Texts{"sub1.wgn, line 9", "mean monthly precipitation", "month 1"};
       }},
      {"a negative standard deviation of daily rainfall", Sample::Daily,
       [](const fs::path& d) {
         // The negative value is the sixth field, and its sign takes the column that would
         // otherwise be blank between it and 11.00.
         set_line(d / "sub1.wgn", 10,
                  "  4.10  4.60  6.90  9.10 11.00-13.60 13.20 12.40 11.00  8.40  6.60  4.90");
         return Texts{"sub1.wgn, line 10", "PCP_STAT standard deviation", "month 6"};
       }},
      {"a wet-day probability above 1", Sample::Daily,
       [](const fs::path& d) {
         // 1.80 stands between 0.19 and 0.17 as the eighth field. It is harmless to read, but no
         // probability can exceed 1.
         set_line(d / "sub1.wgn", 12,
                  "  0.13  0.14  0.18  0.22  0.24  0.23  0.19  1.80  0.17  0.15  0.15  0.14");
         return Texts{"sub1.wgn, line 12", "PR_W wet after dry", "month 8"};
       }},
      {"a mean daily maximum temperature of 100 degrees", Sample::Daily,
       [](const fs::path& d) {
         // "100.00" uses all six columns of the seventh field and touches 27.40 before it, so the
         // case also depends on the reader splitting by column.
         set_line(d / "sub1.wgn", 5,
                  " -1.80  1.20  8.10 16.00 22.40 27.40100.00 28.40 24.30 17.60  8.90  1.10");
         return Texts{"sub1.wgn, line 5", "TMPMX", "month 7"};
       }},
      // Plant database.
      {"a plant's leaf decline at -1e38 of the season", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "plant.dat", 2, "39 0.5 6 0.15 0.05 0.5 0.95 -1.0E38 2.5 2");
         return Texts{"plant.dat, line 2", "DLAI"};
       }},
      {"a plant's radiation-use decline of -1e38 per kPa", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "plant.dat", 4, "0.3 0.2 0.007 4 0.75 -1.0E38 660 45 0.05 0");
         return Texts{"plant.dat, line 4", "WAVP"};
       }},
      {"a plant's elevated CO2 concentration of -1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "plant.dat", 4, "0.3 0.2 0.007 4 0.75 7.2 -1.0E38 45 0.05 0");
         return Texts{"plant.dat, line 4", "CO2HI"};
       }},
      // Subbasins.
      {"a snow band holding 1e9 mm of water", Sample::Daily,
       [](const fs::path& d) {
         // Ten fields of eight columns, one per elevation band; only the first band is out of
         // range.
         set_line(d / "sub1.sub", 20,
                  "   1.0E9     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
         return Texts{"sub1.sub, line 20", "SNOEB"};
       }},
      {"an elevation band 1e9 m high", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 16,
                  "   1.0E9     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
         return Texts{"sub1.sub, line 16", "ELEVB"};
       }},
      {"a subbasin of 1e-38 km2", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 2, "         1.0E-38    | SUB_KM");
         return Texts{"sub1.sub, line 2", "SUB_KM"};
       }},
      // Bacteria.
      {"bacteria growing 88 per day faster than they die", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 41, "          88.035    | BACTP_SOL_GROW");
         return Texts{"basins.bsn, line 41", "BACTP_SOL_GROW"};
       }},
      {"a bacteria die-off of 1e6 per day", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 52, "        1.0E6       | BACTP_PLT_DIE");
         return Texts{"basins.bsn, line 52", "BACTP_PLT_DIE"};
       }},
      {"a bacteria temperature adjustment doubling the rates every degree and more",
       Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 49, "           2.500    | BACT_TEMP_ADJ");
         return Texts{"basins.bsn, line 49", "BACT_TEMP_ADJ"};
       }},
      {"stream bacteria that multiply (a negative die-off)", Sample::Daily,
       [](const fs::path& d) {
         // A die-off below zero would turn the loss into growth, so the lower bound matters here
         // and not the size of the number.
         set_line(d / "basins.bsn", 76, "          -0.800    | RCH_BACTLP_DIEOFF");
         return Texts{"basins.bsn, line 76", "RCH_BACTLP_DIEOFF"};
       }},
      // Values that printed beyond their fields.
      {"an overland roughness of 1e6", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "h1.hru", 5, "          1.0E6     | OV_N");
         return Texts{"h1.hru, line 5", "OV_N"};
       }},
      {"a shallow aquifer holding 1e6 mm of water", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.gw", 2, "          1.0E6     | SHALLST");
         return Texts{"sub1.gw, line 2", "SHALLST"};
       }},
      {"a deep aquifer holding 1e6 mm of water", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.gw", 3, "          1.0E6     | DEEPST");
         return Texts{"sub1.gw, line 3", "DEEPST"};
       }},
      {"a septic mineral P of \"1E9\", read as 1e6 mg/L by its implied decimals", Sample::Daily,
       [](const fs::path& d) {
         // A number written without a decimal point takes the three implied decimals of its field,
         // exponent or not: 1E9 becomes 0.001 x 1E9 = 1000000. The bound applies to the scaled
         // value, so the message has to show 1000000 and not 1E9.
         set_line(d / "septwq.dat", 6,
                  "       0.227 175.000  70.000  70.000  60.000   0.200   0.000   9.800  10.000"
                  "     1E9");
         return Texts{"septwq.dat, line 6", "SPTMINPS", "1000000"};
       }},
      // Refusals that named no line.
      {"a sub-daily option without a sub-daily step", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 18, "               2    | TIME_STEP_OPTION");
         return Texts{"basins.bsn, line 18", "TIME_STEP_OPTION", "line 15 of file.cio"};
       }},
      {"a save command without a file name", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "fig.fig", 26, "                   ");
         return Texts{"fig.fig, line 26", "save file", "blank"};
       }},
      {"a reservoir command without a reservoir file", Sample::Daily,
       [](const fs::path& d) {
         // The line is not blank, because the second name, res1.lwq, stays in its columns. Only
         // the field of the reservoir file is empty, so testing for an empty line would not be
         // enough.
         set_line(d / "fig.fig", 23, "                       res1.lwq");
         return Texts{"line 23 of fig.fig", "RES_"};
       }},
      // Missing files: the refusal names the line that names the file.
      {"a subbasin file that is missing", Sample::Daily,
       [](const fs::path& d) {
         fs::remove(d / "sub2.sub");
         return Texts{"fig.fig, line 7", "subbasin file", "sub2.sub"};
       }},
      {"a subbasin command naming no file", Sample::Daily,
       [](const fs::path& d) {
         // A blank name is a different condition from a name that cannot be opened, but it must be
         // reported on the same line.
         set_line(d / "fig.fig", 7, "");
         return Texts{"fig.fig, line 7", "subbasin file"};
       }},
      {"a land-use file of an update that is missing", Sample::Daily,
       [](const fs::path& d) {
         fs::remove(d / "lu2002.dat");
         return Texts{"lup.dat, line 1", "land-use file", "lu2002.dat"};
       }},
      {"a configuration file that is missing", Sample::Daily,
       [](const fs::path& d) {
         fs::remove(d / "fig.fig");
         return Texts{"file.cio, line 7", "watershed configuration file", "fig.fig"};
       }},
      {"a septic database that is missing", Sample::Daily,
       [](const fs::path& d) {
         fs::remove(d / "septwq.dat");
         return Texts{"file.cio, line 78", "septic database", "septwq.dat"};
       }},
      {"a measured precipitation file that is missing", Sample::Measured,
       [](const fs::path& d) {
         // Two separate texts are expected: which file could not be opened, and the file.cio line
         // on which its name was given.
         fs::remove(d / "pcp1.pcp");
         return Texts{"precipitation file 1 cannot be opened",
                      "\"pcp1.pcp\" is given on file.cio line 35, precipitation file name"};
       }},
      // Messages that say what to write instead.
      {"a tab in an HRU line of a subbasin file", Sample::Daily,
       [](const fs::path& d) {
         // The first five names start in columns 1, 14, 27, 40 and 53. sub1.gw ends in column 59,
         // so the tab is column 60. A tab counts as one character, which would move everything
         // after it to the left of its field.
         set_line(d / "sub1.sub", 64,
                  "h3.hru       pasture.mgt  siltloam.sol plain.chm    sub1.gw\t"
                  "                                                  0");
         return Texts{"sub1.sub, line 64", "item HRU line", "a tab in column 60",
                      "write blanks in place of the tab"};
       }},
      {"a letter in the landscape-routing flag", Sample::Daily,
       [](const fs::path& d) {
         // The x is in column 110, the last column of the flag's field, so the message quotes the
         // field as five blanks and the x.
         set_line(d / "sub1.sub", 64,
                  "h3.hru       pasture.mgt  siltloam.sol plain.chm    sub1.gw       "
                  "                                           x");
         return Texts{"sub1.sub, line 64", "landscape-routing flag",
                      "columns 105-110 hold \"     x\"", "write the flag as digits"};
       }},
      {"a letter in a management number", Sample::Daily,
       [](const fs::path& d) {
         // The character after 15 is the letter O. The nine characters are right-justified in
         // twelve columns, which gives the three leading blanks in the quoted field. Text that is
         // no number is reported as parameter 4, unlike a readable amount that is too large, which
         // is reported as the fertiliser amount.
         set_line(d / "cornsoy.mgt", 32, operation(4, 28, 3, 1, "15O.00000", "0.20"));
         return Texts{"cornsoy.mgt, line 32", "item parameter 4",
                      "columns 32-43 hold \"   15O.00000\"", "which is no number",
                      "write digits with an optional sign and decimal point"};
       }},
      {"a soil nitrate written across its column's edge", Sample::Daily,
       [](const fs::path& d) {
         // Field 2 covers columns 40-51 and holds "1 2.00". Dropping the blank would give 12.00
         // and stopping at it would give 1, so the reader refuses instead of choosing one.
         set_line(d / "crop.chm", 4, layer_line("nitrate N (mg/kg)", {"8.00", "1 2.00", "2.00"}));
         return Texts{"crop.chm, line 4", "item SOL_NO3, field 2 of", "columns 40-51",
                      "a blank inside the number"};
       }},
      {"a letter in a free-format value", Sample::Daily,
       [](const fs::path& d) {
         // The letter O again, this time in a line read in free format. Stopping at the letter
         // would silently give 0.1, a believable roughness.
         set_line(d / "h1.hru", 5, "          0.1O0     | OV_N");
         return Texts{"h1.hru, line 5", "OV_N", "cannot be read: \"0.1O0\"", "write a number (as 0.35"};
       }},
      // Values that trapped or printed beyond their fields days later.
      {"an air temperature lapse of 1e38 deg C a km", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 22, "          1.0E38    | TLAPS");
         return Texts{"sub1.sub, line 22", "TLAPS"};
       }},
      {"a radiation shift of 1e9 MJ/m2", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 47, "   1.0E9     0.0     0.0     0.0     0.0     0.0");
         return Texts{"sub1.sub, line 47", "RADINC"};
       }},
      {"a lateral-flow slope length thinner than a millimetre", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "h2.hru", 8, "         1.0E-38    | SLSOIL");
         return Texts{"h2.hru, line 8", "SLSOIL"};
       }},
      {"a negative pesticide sorption coefficient", Sample::Daily,
       [](const fs::path& d) {
         // The number ends in column 30 with or without its minus sign, so the columns after it
         // stay in place. A later case sets the same item to the positive value, which covers both
         // ends of its range.
         set_line(d / "pest.dat", 1,
                  "  1Atrazine            -1.0E38 0.45     5.0    60.0 0.75     33.000");
         return Texts{"pest.dat, line 1", "SKOC"};
       }},
      {"a weather station 1e38 m below the sea", Sample::Daily,
       [](const fs::path& d) {
         // The value on this line follows its label and an equals sign, unlike the lines where the
         // value comes first.
         set_line(d / "sub1.wgn", 3, " ELEV [m] = -1.0E38");
         return Texts{"sub1.wgn, line 3", "WELEV"};
       }},
      {"a contouring support factor above 1", Sample::Daily,
       [](const fs::path& d) {
         // The operation code after the year decides what the later columns mean. Code 3 reads a
         // contouring factor here, while other cases rewrite the same line with codes 7, 4 and 10
         // for a waterway, a filter strip and a fixed BMP.
         set_line(d / "h2.ops", 2,
                  "  5  1     2002  3    0   0   0.00     74.00000 1.0E38     0.00000     0.00"
                  "   0.00  0.00");
         return Texts{"h2.ops, line 2", "CONT_P"};
       }},
      {"a snow-pack lag factor of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub3.sno", 6,
                  "   0.800  1.0E38   0.800   0.000   0.000   0.000   0.000   0.000   0.000   0.000");
         return Texts{"sub3.sno, line 6", "SUB_TIMP"};
       }},
      {"a channel sediment exponent of 1e9", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 24, "           1.0E9    | BAGNOLD_EXP");
         return Texts{"basins.bsn, line 24", "BAGNOLD_EXP"};
       }},
      {"a pothole starting below empty", Sample::Landscape,
       [](const fs::path& d) {
         set_line(d / "h7.hru", 21, "         -5.0000    | POT_VOLMM");
         return Texts{"h7.hru, line 21", "POT_VOLMM"};
       }},
      {"a soil conductivity of 1e-38 mm/h", Sample::Daily,
       [](const fs::path& d) {
         // The middle layer of three is the one out of range. As with other tiny values in this
         // table it is positive, so a test against zero alone would accept it.
         set_line(d / "siltloam.sol", 11,
                  " Saturated conduct. (mm/h)        12.00     1.0E-38        5.00");
         return Texts{"siltloam.sol, line 11", "SOL_K"};
       }},
      {"a frozen-soil curve number coefficient of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 85, "          1.0E38    | FROZEN_CN_COEF");
         return Texts{"basins.bsn, line 85", "FROZEN_CN_COEF"};
       }},
      {"a blank basin line moving the largest daily fixation into its weight",
       Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 87, "");
         return Texts{"basins.bsn, line 89", "NFIX_COEF"};
       }},
      {"a nitrogen uptake distribution of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 28, "          1.0E38    | N_UPTAKE_DIST");
         return Texts{"basins.bsn, line 28", "N_UPTAKE_DIST"};
       }},
      {"rain holding 1e9 mg/L of nitrogen", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 26, "           1.0E9    | RAIN_NO3_CONC");
         return Texts{"basins.bsn, line 26", "RAIN_NO3_CONC"};
       }},
      {"a doubled pothole line moving a concentration into the nitrate loss share",
       Sample::Landscape,
       [](const fs::path& d) {
         auto v = lines_of(d / "h7.hru");
         v.insert(v.begin() + 21, v[21]);  // POT_NSED twice
         write_lines(d / "h7.hru", v);
         return Texts{"h7.hru, line 23", "POT_NO3L"};
       }},
      {"a sorption coefficient of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "pest.dat", 1,
                  "  1Atrazine             1.0E38 0.45     5.0    60.0 0.75     33.000");
         return Texts{"pest.dat, line 1", "SKOC"};
       }},
      {"a routing unit's negative sediment transport coefficient", Sample::Landscape,
       [](const fs::path& d) {
         set_line(d / "sub2u2.rtu", 2, "     -50.000    | RU_KTC");
         return Texts{"sub2u2.rtu, line 2", "RU_KTC"};
       }},
      {"a soil layer bottom 1e9 mm down", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "clayloam.sol", 8,
                  " Layer bottom depth (mm)         200.00      500.00     1000.00       1.0E9");
         return Texts{"clayloam.sol, line 8", "SOL_Z"};
       }},
      {"an urban impervious curve number of 1e38", Sample::Daily,
       [](const fs::path& d) {
         // The last field is six columns wide and follows 7.200 without a blank, so "7.2001.0E38"
         // is two values and not one.
         set_line(d / "urban.dat", 2,
                  "       0.240   0.180 225.000   0.750 550.000 223.000   7.2001.0E38");
         return Texts{"urban.dat, line 2", "URBCN2"};
       }},
      {"a negative wash-off coefficient of the town's solids", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "urban.dat", 2,
                  "       0.240 -1.0E38 225.000   0.750 550.000 223.000   7.200  98.0");
         return Texts{"urban.dat, line 2", "URBCOEF"};
       }},
      {"a month's rain on almost no wet days", Sample::Daily,
       [](const fs::path& d) {
         // 1.0E-9 fills the ninth field and lies between 0 and 1, so the upper limit that stops
         // 1.80 does not catch it. It needs a lower limit, because a month's rain shared among
         // almost no wet days gives enormous daily amounts.
         set_line(d / "sub1.wgn", 12,
                  "  0.13  0.14  0.18  0.22  0.24  0.23  0.19  0.181.0E-9  0.15  0.15  0.14");
         return Texts{"sub1.wgn, line 12", "PR_W wet after dry", "month 9"};
       }},
      {"a routing unit of negative area", Sample::Landscape,
       [](const fs::path& d) {
         set_line(d / "sub2u1.rtu", 3, "      -2.800    | DARU_KM");
         return Texts{"sub2u1.rtu, line 3", "DARU_KM"};
       }},
      // Practices, ponds and units with values beyond what a field holds.
      {"a grassed waterway 1e38 km long", Sample::Daily,
       [](const fs::path& d) {
         // The refusal also quotes the number as it was written, so the user can search the line
         // for it.
         set_line(d / "h2.ops", 2,
                  "  5  1     2002  7    1                                   10.00000   1.0E38");
         return Texts{"h2.ops, line 2", "GWATL", "1.0E38"};
       }},
      {"a filter strip of 1e38 times its field's area", Sample::Daily,
       [](const fs::path& d) {
         // The ratio compares the field with the strip, so a tiny ratio means a huge strip: 1.E-38
         // corresponds to 1e38 times the field's area.
         set_line(d / "h2.ops", 2, "  5  1     2002  4    1     1.E-38");
         return Texts{"h2.ops, line 2", "FILTER_RATIO"};
       }},
      {"a fixed BMP removing 150 % of the sediment", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "h2.ops", 2, "  5  1     2002 10    1     150.00");
         return Texts{"h2.ops, line 2", "RO_BMP_SED"};
       }},
      {"a wet pond hydraulic efficiency of 1e-38", Sample::UrbanBmps,
       [](const fs::path& d) {
         set_line(d / "sub1.wtp", 7, "  1.0e-38  | WTP_HYDEFF");
         return Texts{"sub1.wtp, line 7", "WTP_HYDEFF"};
       }},
      {"a routing unit's HRU lines in another order", Sample::Landscape,
       [](const fs::path& d) {
         auto v = lines_of(d / "sub2u1.rtu");
         std::swap(v[13], v[14]);  // the lines of HRUs 8 and 9
         write_lines(d / "sub2u1.rtu", v);
         return Texts{"sub2u1.rtu, line 14", "HRU number of the routing unit", "HRU 9"};
       }},
      {"a routing unit's HRU shares adding up to 0.9", Sample::Landscape,
       [](const fs::path& d) {
         // The share is a valid fraction by itself. Only the sum over the unit's HRUs shows that
         // it is wrong, so the check has to wait until the last share has been read.
         set_line(d / "sub2u1.rtu", 15, "    9   0.899429    | HRU 9: share of the unit's area");
         return Texts{"sub2u1.rtu, line 15", "routing unit", "add up to 0.9000"};
       }},
      {"a routing unit's share on an HRU whose fraction left it almost no area",
       Sample::Landscape,
       [](const fs::path& d) {
         // The edit is in h8.hru but the message must name sub2u1.rtu: the routing unit gives a
         // share to an HRU that is left with almost no area, and the conflict appears when that
         // share is read.
         set_line(d / "h8.hru", 2, "          0.0000    | HRU_FR");
         return Texts{"sub2u1.rtu, line 14", "HRU share of the routing unit", "HRU 8"};
       }},
      {"a pond larger at its principal spillway than at its emergency spillway", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.pnd", 3, "           0.500    | PND_FR");
         set_line(d / "sub1.pnd", 4, "          20.000    | PND_PSA");
         set_line(d / "sub1.pnd", 5, "          10.000    | PND_PVOL");
         set_line(d / "sub1.pnd", 6, "           5.000    | PND_ESA");
         set_line(d / "sub1.pnd", 7, "          12.000    | PND_EVOL");
         return Texts{"sub1.pnd, line 4", "PND_PSA", "line 6"};
       }},
      {"a pond larger than its subbasin", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "sub1.pnd", 3, "           0.500    | PND_FR");
         // The area is quoted as written, "2000.0", next to the 1250 it is compared with.
         set_line(d / "sub1.pnd", 4, "          2000.0    | PND_PSA");
         set_line(d / "sub1.pnd", 5, "          10.000    | PND_PVOL");
         return Texts{"sub1.pnd, line 4", "PND_PSA", "\"2000.0\"", "1250"};
       }},
      {"a septic effluent of 2270 mm a day on its biozone", Sample::Daily,
       [](const fs::path& d) {
         // The limit is not on the area itself but on the depth of effluent spread over it. A
         // smaller area gives a greater depth: here 2270 mm a day, above the 1000 mm allowed.
         set_line(d / "h8.sep", 6, "             0.4    | BZ_AREA");
         return Texts{"h8.sep, line 6", "BZ_AREA", "above 1000 mm"};
       }},
      {"a fertiliser application of 360 t/ha", Sample::Daily,
       [](const fs::path& d) {
         // 360000 kg/ha is 360 t/ha, far from overflowing a float. It is refused by the limit of
         // 100000, which the message quotes.
         set_line(d / "cornsoy.mgt", 32, operation(4, 28, 3, 1, "360000.0", "0.20"));
         return Texts{"cornsoy.mgt, line 32", "fertiliser amount", "100000"};
       }},
      {"a retention-irrigation basin starting with more water than it holds",
       Sample::UrbanBmps,
       [](const fs::path& d) {
         // The line holds one value per basin. Only the first is too large, so the message must
         // say basin 1, and the limit is what that basin can hold.
         set_line(d / "sub1.ri", 11, " 1.0e10 0    | RI_QI (m3)");
         return Texts{"sub1.ri, line 11", "RI_QI", "basin 1"};
       }},
      {"a nitrate percolation coefficient of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 30, "          1.0E38    | NO3_PERC_COEF");
         return Texts{"basins.bsn, line 30", "NO3_PERC_COEF"};
       }},
      {"a wash-off fraction of 1e38 of the bacteria on the foliage", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 51, "          1.0E38    | BACTLP_WASHOFF_FRAC");
         return Texts{"basins.bsn, line 51", "BACTLP_WASHOFF_FRAC"};
       }},
      {"a sub-daily overland detachment adjustment of 1e38", Sample::Daily,
       [](const fs::path& d) {
         // The item concerns sub-daily runs, yet it must be refused in the daily sample too: the
         // bound applies when the line is read, not when the value is used.
         set_line(d / "basins.bsn", 115, "          1.0E38    | OVR_DETACH_ADJ");
         return Texts{"basins.bsn, line 115", "OVR_DETACH_ADJ"};
       }},
      {"a phosphorus partitioning coefficient of 1e38", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 32, "          1.0E38    | P_PART_COEF");
         return Texts{"basins.bsn, line 32", "P_PART_COEF"};
       }},
      {"a pothole tile outflow of -1e38 mm a day", Sample::Landscape,
       [](const fs::path& d) {
         set_line(d / "h7.hru", 19, "         -1.0E38    | POT_TILEMM");
         return Texts{"h7.hru, line 19", "POT_TILEMM"};
       }},
      {"a pothole of largest volume -40 mm", Sample::Landscape,
       [](const fs::path& d) {
         set_line(d / "h7.hru", 20, "        -40.0000    | POT_VOLXMM");
         return Texts{"h7.hru, line 20", "POT_VOLXMM"};
       }},
      // Refusals that named no file, the wrong file, or no line.
      {"a constant recorded-load command without a file name", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "fig.fig", 17, "");
         return Texts{"fig.fig, line 17", "recorded-load file", "blank"};
       }},
      {"a yearly recorded-load command without a file name after a constant one",
       Sample::Daily,
       [](const fs::path& d) {
         auto v = lines_of(d / "fig.fig");
         v.insert(v.begin() + 17, {" recyear       8    12     1     0     0", ""});
         write_lines(d / "fig.fig", v);
         return Texts{"fig.fig, line 19", "recorded-load file", "blank"};
       }},
      {"a septic biozone above the bottom of the surface soil layer", Sample::Daily,
       [](const fs::path& d) {
         // The depth can be judged only against the soil's surface layer, which comes from another
         // file; the message still names the septic line that the user has to change.
         set_line(d / "h8.sep", 8, "             5.0    | BZ_Z");
         return Texts{"h8.sep, line 8", "BZ_Z", "surface layer"};
       }},
      {"a fertiliser amount written without its decimal point", Sample::Daily,
       [](const fs::path& d) {
         // Without a decimal point the field's implied decimals make the number smaller than 1e38,
         // but it is still far above the limit. The message must quote "1E38" as written, since
         // the scaled number appears nowhere in the file.
         set_line(d / "cornsoy.mgt", 32, operation(4, 28, 3, 1, "1E38", "0.20"));
         return Texts{"cornsoy.mgt, line 32", "fertiliser amount", "\"1E38\""};
       }},
      {"a measured daily reservoir outflow written without its decimal point", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "res1.res", 14, "               3    | IRESCO");
         set_line(d / "res1.res", 32, "resdayo.dat  | RESDAYO");
         spill(d / "resdayo.dat", "Willow Lake measured outflow (m3/s)\n    2.50\n    2.40\n    1E38\n");
         return Texts{"resdayo.dat, line 4", "daily outflow", "\"1E38\""};
       }},
      {"a blank command code with commands after it", Sample::Daily,
       [](const fs::path& d) {
         set_line(d / "fig.fig", 10, " route               4     1     1     0 0.000");
         return Texts{"fig.fig, line 10", "command code", "line 11"};
       }},
  };
  return c;
}

// Copies the sample of kind `s` into `dir`.
void copy_sample(Sample s, const fs::path& dir) {
  const fs::path examples(OKAV_EXAMPLES);
  const fs::path from = s == Sample::Daily      ? examples
                        : s == Sample::Measured ? examples / "measured"
                        : s == Sample::Landscape ? examples / "landscape"
                                                : examples / "subdaily";
  // Only regular files directly in the directory are copied. The measured, landscape and sub-daily
  // samples are subdirectories of the daily one, so they stay out of its copy.
  for (const auto& e : fs::directory_iterator(from))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
  if (s != Sample::UrbanBmps) return;
  // Sub-daily routing (option 3) and a subbasin with all four practices.
  const fs::path data(OKAV_TEST_DATA);
  for (const char* f : {"bmp_units/basins.bsn", "bmp/sub1.pnd", "bmp/sub1.dtp", "bmp/sub1.wtp",
                        "bmp/sub1.ri", "bmp/sub1.sf"}) {
    const fs::path p = data / f;
    // These files replace any of the same name from the sample, so this loop has to come second:
    // the first one copies without permission to overwrite and would throw on a name already
    // present. filename() drops the subdirectory, which puts every file at the top of the copy.
    fs::copy_file(p, dir / p.filename(), fs::copy_options::overwrite_existing);
  }
}

int run_program(const fs::path& dir) {
  // The change of directory happens in the child shell, so the test keeps its own working
  // directory, and the program is not started if it fails. The two output streams go to separate
  // files in the copy, where the tests read errors.txt.
  const std::string cmd =
      "cd '" + dir.string() + "' && '" + OKAV_PROGRAM + "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status that has to be decoded first. The value -1 means the shell
  // itself did not exit normally, and it fails a test for success as well as one for a refusal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReaderLimits, ImpossibleValueEndsNamingFileLineAndItemAndLeavesInputsAlone) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // Each case gets its own directory, so no edit can carry over into the next case.
    okav_test::ScratchDir dir("reader_limits");
    copy_sample(c.sample, dir.path());
    const Texts expected = c.edit(dir.path());
    // Taken after the edit and before the run, so it holds the inputs exactly as the program finds
    // them and does not include the output files it creates.
    std::map<std::string, std::string> inputs;
    for (const auto& e : fs::directory_iterator(dir.path()))
      inputs[e.path().filename().string()] = slurp(e.path());

    const int status = run_program(dir.path());
    // Zero would mean the value was accepted; a negative status would mean there was no normal
    // exit.
    EXPECT_GT(status, 0);
    const std::string errors = slurp(dir / "errors.txt");
    // Each text must occur somewhere in the output, in any order, so the wording around it can
    // change without breaking the table.
    for (const std::string& text : expected)
      EXPECT_NE(errors.find(text), std::string::npos) << "\"" << text << "\" not in: " << errors;
    // The exit status alone does not tell a proper refusal from a trap, so the output must not
    // mention one either.
    EXPECT_EQ(errors.find("floating-point"), std::string::npos) << errors;
    for (const auto& [name, text] : inputs)
      EXPECT_EQ(slurp(dir / name), text) << name << " changed";
  }
}

// The unedited samples the table edits run to their end: none of the new
// bounds refuses a value of a watershed.
TEST(ReaderLimits, SamplesTheTableEditsStillRun) {
  // This is the counterpart of the table: if an unedited sample were refused, the refusals above
  // would prove nothing about their edits. UrbanBmps includes the practice files that copy_sample
  // adds.
  for (Sample s : {Sample::Daily, Sample::Measured, Sample::UrbanBmps, Sample::Landscape}) {
    okav_test::ScratchDir dir("reader_limits");
    copy_sample(s, dir.path());
    EXPECT_EQ(run_program(dir.path()), 0) << slurp(dir / "errors.txt");
  }
}

// Entries of the land-use update table that the table does not give hold
// year 0, which is no update whatever the run's first year: a run from year
// 0 reads no land-use file of an update not given, and runs to its end.
TEST(ReaderLimits, FirstYearZeroReadsNoUpdateTheTableDoesNotGive) {
  okav_test::ScratchDir dir("reader_limits");
  copy_sample(Sample::Daily, dir.path());
  // Year 0 matches the value held by the unused update entries, so a comparison of years alone
  // would take each of them for an update that is due.
  set_line(dir / "file.cio", 9, "               0    | first calendar year");
  EXPECT_EQ(run_program(dir.path()), 0) << slurp(dir / "errors.txt");
}

// A septic type with no effluent flow leaves the biozone little water, so
// the day's percolation can be many times it: the soluble phosphorus carried
// down is at most what the biozone holds, and no day of the septic record
// ends with a negative amount.
TEST(ReaderLimits, SepticTypeWithoutEffluentKeepsTheBiozoneNonNegative) {
  okav_test::ScratchDir dir("reader_limits");
  copy_sample(Sample::Daily, dir.path());
  // The first value is the effluent flow, set to zero; the concentrations after it remain, so only
  // the water is taken away.
  set_line(dir / "septwq.dat", 6,
           "       0.000 175.000  70.000  70.000  60.000   0.200   0.000   9.800  10.000   8.000");
  // Stops the test here if the run fails, because the records read next would be absent or
  // incomplete.
  ASSERT_EQ(run_program(dir.path()), 0) << slurp(dir / "errors.txt");
  const auto records = lines_of(dir / "septic.out");
  int days = 0;
  for (const std::string& line : records) {
    // HRU, year, day, then 17 fields of 15 columns; the amounts of the
    // biozone at the end of the day are fields 8 (NH3), 11 (NO3), 16 (P).
    // The two heading lines hold names where a day holds its HRU number.
    if (line.size() < 15 + 17 * 15 || !std::isdigit(static_cast<unsigned char>(line[4]))) continue;
    ++days;
    for (int field : {8, 11, 16}) {
      // Fields are counted from 1 after 15 leading columns: field 8 starts at offset 15 + 7 x 15 =
      // 120 and field 16 at 240. The length check above ensures that these columns exist.
      const std::string v = line.substr(static_cast<std::size_t>(15 + (field - 1) * 15), 15);
      // A field of asterisks makes stod throw, which also fails the test, and a NaN fails the
      // comparison.
      EXPECT_GE(std::stod(v), 0.0) << "field " << field << " of: " << line;
    }
  }
  // Guards against passing without checking anything: if the layout changed and every line were
  // skipped, the loop would find no negative amount.
  EXPECT_GT(days, 300);
}

}  // namespace
