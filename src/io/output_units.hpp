// Output files of the run.  The control-file reader opens them at start-up
// (each when its switch asks for it) and writes the headings that belong to
// the file itself; every writer appends its records to these objects.  A file
// whose switch is off stays closed (is_open() is false).
#pragma once

#include <string_view>

#include "io/outfile.hpp"

namespace okav::io {

// Always opened.
extern OutFile INPUT_STD_FILE;     // input.std: run header, input summaries, input error lines
extern OutFile OUTPUT_STD_FILE;    // output.std: watershed summaries
extern OutFile HRU_OUT_FILE;       // output.hru: HRU records
extern OutFile PEST_OUT_FILE;      // output.pst: pesticide records
extern OutFile SUB_OUT_FILE;       // output.sub: subbasin records
extern OutFile RCH_OUT_FILE;       // output.rch: reach records
extern OutFile RSV_OUT_FILE;       // output.rsv: reservoir records
extern OutFile SED_OUT_FILE;       // output.sed: reach sediment by particle class
extern OutFile SEDFIL_BMP_FILE;    // bmp-sedfil.out: sedimentation-filtration basins
extern OutFile RI_BMP_FILE;        // bmp-ri.out: retention-irrigation basins
extern OutFile RCH_DICT_FILE;      // rch.dat: column dictionary of the reach records
extern OutFile HRU_DICT_FILE;      // hru.dat: column dictionary of the HRU records
extern OutFile SUB_DICT_FILE;      // sub.dat: column dictionary of the subbasin records
extern OutFile RSV_DICT_FILE;      // rsv.dat: column dictionary of the reservoir records
extern OutFile HYD_OUT_FILE;       // hyd.out: average-annual loads of the routing commands
extern OutFile CHAN_DEG_FILE;      // chan.deg: channel dimensions
extern OutFile FORECAST_OUT_FILE;  // okav.qst: forecast averages
extern OutFile SEPTIC_OUT_FILE;    // septic.out: septic systems

// Opened on request (file.cio switches).
extern OutFile SOIL_NUTRIENT_FILE;  // output.snu: daily soil nutrients (SOIL_NUTRIENT_PRINT_FLAG 1)
extern OutFile SNOW_BAND_FILE;      // output.snw: snow by elevation band (SNOWBAND_PRINT_FLAG 1)
extern BinFile HRU_BIN_FILE;        // outputb.hru: binary HRU records (BINARY_OUTPUT_FLAG 1)
extern BinFile SUB_BIN_FILE;        // outputb.sub: binary subbasin records
extern BinFile RCH_BIN_FILE;        // outputb.rch: binary reach records
extern OutFile WQ_OUT_FILE;         // output.wql: in-stream water quality (WQ_PRINT_FLAG 1)
extern OutFile HOURLY_HYD_FILE;     // hourq.out: sub-daily hydrographs (HOURLY_PRINT_FLAG > 0)
extern OutFile SOIL_WATER_FILE;     // output.swr: daily soil water by layer (SOIL_WATER_PRINT_FLAG > 0)
extern OutFile VELOCITY_FILE;       // output.vel: channel velocity (VELOCITY_PRINT_FLAG 1)
extern OutFile DEPTH_FILE;          // output.dep: channel water depth (VELOCITY_PRINT_FLAG 1)
extern OutFile MGT_OUT_FILE;        // output.mgt: management log (MGT_OUTPUT_FLAG 1)
extern OutFile WTR_OUT_FILE;        // output.wtr: pond and wetland records (POTHOLE_PRINT_FLAG 1)
extern OutFile POTHOLE_FILE;        // output.pot: pothole records (POTHOLE_PRINT_FLAG 1)

// Second output set of a two-pass run (RUN_VARIANT_OPTION 1).
extern OutFile OUTPUT2_STD_FILE;  // output2.std
extern OutFile RCH2_OUT_FILE;     // output2.rch
extern OutFile HRU2_OUT_FILE;     // output2.hru
extern OutFile RSV2_OUT_FILE;     // output2.rsv

// Soil carbon output, opened after the basin parameter file has been read:
// cokav_profile.txt for carbon model 1 (open_carbon_profile_model1) or by the
// basin reader for carbon model 2, which also opens cokav_daily.txt.
extern OutFile CARBON_PROFILE_FILE;  // cokav_profile.txt
extern OutFile CARBON_DAILY_FILE;    // cokav_daily.txt

// Creates cokav_profile.txt with the heading line of soil carbon model 1.
void open_carbon_profile_model1();

// True when `name` (as an input would open it, a leading "./" ignored) is
// one of the fixed output names above, which the run truncates.
bool is_run_output_name(std::string_view name);

// Closes every output file above (end of run).
void close_output_units();

}  // namespace okav::io
