/*
 * Defines the input file objects that one routine opens and another reads, and closes them
 * together at the end of the run. Most are single objects or fixed arrays; the daily reservoir
 * files sit in a table that grows on request. An input added here must also be added to
 * close_input_units, which names each single file.
 */
#include "io/units.hpp"

#include <string>
#include <deque>

#include "base/fatal.hpp"
#include "io/command_files.hpp"
#include "io/day_inputs.hpp"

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
InFile SUB_FILE;
InFile RTE_FILE;
InFile SWQ_FILE;
InFile RES_FILE;
InFile LWQ_FILE;
InFile RU_FILE;
InFile REC_FILE;
InFile SEP_FILE;
InFile SDR_FILE;
InFile HRU_FILE;
InFile CHM_FILE;
InFile MGT_FILE;
InFile SOL_FILE;
InFile GW_FILE;
InFile OPS_FILE;
InFile WGN_FILE;
InFile PND_FILE;
InFile WUS_FILE;
InFile SNO_FILE;

namespace {
std::deque<InFile> reservoir_daily_files;  // index r - 1; growing keeps every file in place
}

InFile& reservoir_daily_outflow_file(int r) {
  // Must precede the index below: for r = 0, r - 1 would wrap to a huge unsigned value.
  if (r < 1) fatal("reservoir number " + std::to_string(r) + " has no daily outflow file");
  // Asking for r = 3 with one file present grows the table to three and returns index 2;
  // references to file 1 stay valid.
  if (static_cast<std::size_t>(r) > reservoir_daily_files.size())
    reservoir_daily_files.resize(static_cast<std::size_t>(r));
  return reservoir_daily_files[static_cast<std::size_t>(r - 1)];
}

std::array<InFile, 18> PCP_FILES;
std::array<InFile, 18> TMP_FILES;
InFile SLR_FILE;
InFile HMD_FILE;
InFile WND_FILE;
InFile PET_FILE;

void close_input_units() {
  for (InFile* f : {&FIG_FILE, &BSN_FILE, &WWQ_FILE, &FCST_FILE, &PLANT_DB_FILE, &TILL_DB_FILE,
                    &PEST_DB_FILE, &FERT_DB_FILE, &URBAN_DB_FILE, &LUP_FILE, &SLR_FILE, &HMD_FILE,
                    &WND_FILE, &PET_FILE, &SUB_FILE, &RTE_FILE, &SWQ_FILE, &RES_FILE, &LWQ_FILE,
                    &RU_FILE, &REC_FILE, &SEP_FILE, &SDR_FILE, &HRU_FILE, &CHM_FILE, &MGT_FILE,
                    &SOL_FILE, &GW_FILE, &OPS_FILE, &WGN_FILE, &PND_FILE, &WUS_FILE, &SNO_FILE})
    f->close();
  for (InFile& f : PCP_FILES) f.close();
  for (InFile& f : TMP_FILES) f.close();
  // Destroys the files, so references from reservoir_daily_outflow_file must not be used
  // afterwards.
  reservoir_daily_files.clear();
  forget_day_inputs();
  close_command_files();
}

}  // namespace okav::io
