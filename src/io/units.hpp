// Input files that stay open between the routine that opens them and the
// routine that reads them: the control-file reader opens the start-up inputs
// for the readers that follow; the measured-weather files are opened at
// start-up and read day by day.
#pragma once

#include <array>

#include "io/infile.hpp"

namespace okav::io {

// Opened by the control-file reader, read by the start-up readers.
extern InFile FIG_FILE;       // watershed configuration file
extern InFile BSN_FILE;       // basin parameter file
extern InFile WWQ_FILE;       // watershed water-quality file
extern InFile FCST_FILE;      // forecast-period weather statistics
extern InFile PLANT_DB_FILE;  // plant growth database
extern InFile TILL_DB_FILE;   // tillage database
extern InFile PEST_DB_FILE;   // pesticide database
extern InFile FERT_DB_FILE;   // fertiliser database
extern InFile URBAN_DB_FILE;  // urban land-type database
extern InFile LUP_FILE;       // land-use update table

// Opened by the configuration reader for the object readers of a routing
// command; each reader reads its file and closes it before it returns.
extern InFile SUB_FILE;  // subbasin file (read by the subbasin reader)
extern InFile RTE_FILE;  // reach routing file
extern InFile SWQ_FILE;  // stream water-quality file
extern InFile RES_FILE;  // reservoir file
extern InFile LWQ_FILE;  // lake water-quality file
extern InFile RU_FILE;   // routing-unit file
extern InFile REC_FILE;  // monthly, yearly or constant recorded-load file

// Opened by the subbasin reader for the HRU and subbasin readers it calls;
// each reader reads its file and closes it before it returns.  A file that
// could not be opened stays closed and keeps its name (InFile::name()), so
// the reader can say which file is missing.
extern InFile SEP_FILE;  // septic system file
extern InFile SDR_FILE;  // tile-drain file
extern InFile HRU_FILE;  // HRU general file
extern InFile CHM_FILE;  // soil chemical file
extern InFile MGT_FILE;  // management file
extern InFile SOL_FILE;  // soil file
extern InFile GW_FILE;   // groundwater file
extern InFile OPS_FILE;  // scheduled-practice file
extern InFile WGN_FILE;  // weather-generator statistics file
extern InFile PND_FILE;  // pond and wetland file
extern InFile WUS_FILE;  // water-use file
extern InFile SNO_FILE;  // elevation-band snow file

// Daily outflow file of reservoir r (measured daily outflow): opened by the
// reservoir reader and left positioned after its first line, read day by day
// by the reservoir routing, rewound between passes.  The table grows to r
// when first asked for a reservoir beyond it (only while reading at start-up).
InFile& reservoir_daily_outflow_file(int r);

// Measured-weather files, opened past their headers at start-up.
extern std::array<InFile, 18> PCP_FILES;  // precipitation files 1..18 (index 0 = file 1)
extern std::array<InFile, 18> TMP_FILES;  // temperature files 1..18
extern InFile SLR_FILE;                   // solar radiation
extern InFile HMD_FILE;                   // relative humidity
extern InFile WND_FILE;                   // wind speed
extern InFile PET_FILE;                   // potential evapotranspiration

// Closes every input file above (end of run).
void close_input_units();

}  // namespace okav::io
