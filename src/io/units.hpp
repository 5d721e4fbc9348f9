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

// Opened by the subbasin reader for HRU CUR_HRU, read and closed by the HRU's
// reader.  A file that does not exist stays closed and reads as an empty file.
extern InFile CHM_FILE;  // soil chemical file (read by READCHM)
extern InFile MGT_FILE;  // management file (read by READMGT)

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
