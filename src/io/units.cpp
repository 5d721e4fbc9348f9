#include "io/units.hpp"

namespace okav::io {

InFile FIG_FILE;
InFile BSN_FILE;
InFile WWQ_FILE;
InFile FCST_FILE;
InFile PLANT_DB_FILE;
InFile TILL_DB_FILE;
InFile PEST_DB_FILE;
InFile FERT_DB_FILE;
InFile URBAN_DB_FILE;
InFile LUP_FILE;
InFile CHM_FILE;
InFile MGT_FILE;
std::array<InFile, 18> PCP_FILES;
std::array<InFile, 18> TMP_FILES;
InFile SLR_FILE;
InFile HMD_FILE;
InFile WND_FILE;
InFile PET_FILE;

void close_input_units() {
  for (InFile* f : {&FIG_FILE, &BSN_FILE, &WWQ_FILE, &FCST_FILE, &PLANT_DB_FILE, &TILL_DB_FILE,
                    &PEST_DB_FILE, &FERT_DB_FILE, &URBAN_DB_FILE, &LUP_FILE, &CHM_FILE, &MGT_FILE, &SLR_FILE, &HMD_FILE,
                    &WND_FILE, &PET_FILE})
    f->close();
  for (InFile& f : PCP_FILES) f.close();
  for (InFile& f : TMP_FILES) f.close();
}

}  // namespace okav::io
