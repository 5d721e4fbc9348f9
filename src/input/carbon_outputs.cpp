#include "input/carbon_outputs.hpp"

#include <string>
#include <string_view>

namespace okav::io {

OutFile CARBON_PROFILE_FILE;
OutFile CARBON_DAILY_FILE;

namespace {

// Appends each label right-adjusted in a field of `width` characters.
template <std::size_t N>
void put_labels(std::string& line, const std::string_view (&labels)[N], int width) {
  for (std::string_view s : labels) put_a(line, s, width);
}

}  // namespace

void open_carbon2_outputs() {
  static constexpr std::string_view profile_keys[] = {"year", "day", "lay"};
  static constexpr std::string_view profile_pools[] = {
      "hru",     "sol_mass", "sol_cmass", "sol_nmass", "sol_LS",  "sol_LM",   "sol_LSC",  "sol_LMC",
      "sol_HSC", "sol_HPC",  "sol_BMC",   "sol_LSN",   "sol_LMN", "sol_HPN",  "sol_HSN",  "sol_BMN",
      "sol_no3", "sol_fop",  "sol_orgp",  "sol_actp",  "sol_stap", "sol_solp"};
  static constexpr std::string_view daily_values[] = {
      "rsdc",    "sedc",    "percc",   "latc",    "emitc",   "grainc",  "surfq_c",     "stoverc",
      "NPPC",    "foc",     "rspc",    "tot_mass", "tot_cmass", "tot_nmass", "tot_LSC", "tot_LMC",
      "tot_HSC", "tot_HPC", "tot_BMC", "Biom_C",  "rwtf",    "tot_no3_nh3", "wdntl",   "ET",
      "Tillfactor", "SW1",  "SW2",     "SW3",     "SW4",     "SW5",     "SW6",         "SW7",
      "SW8",     "SW9",     "SW10",    "SW11",    "WFSC1",   "WFSC2",   "WFSC3",       "WFSC4",
      "WFSC5",   "WFSC6",   "WFSC7",   "WFSC8",   "WFSC9",   "WFSC10",  "WFSC11"};

  std::string line;
  CARBON_PROFILE_FILE.open_required("cokav_profile.txt");
  put_labels(line, profile_keys, 5);
  put_labels(line, profile_pools, 15);
  CARBON_PROFILE_FILE.write_line(line);

  line.clear();
  CARBON_DAILY_FILE.open_required("cokav_daily.txt");
  put_a(line, "year", 4);
  put_a(line, "day", 4);
  put_a(line, "hru", 8);
  put_labels(line, daily_values, 16);
  CARBON_DAILY_FILE.write_line(line);
}

}  // namespace okav::io
