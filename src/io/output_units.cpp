/*
 * Defines the run's shared output file objects, closes them at the end, and tells whether a name
 * belongs to one of them. The set is spelled out three times: as objects, in the lists of
 * close_output_units, and as literals in is_run_output_name. Nothing ties these together, so an
 * output added to one must be added to the others. The name test looks at no object, so it also
 * answers true for outputs whose switch is off.
 */
#include "io/output_units.hpp"

#include <array>

namespace okav::io {

OutFile INPUT_STD_FILE;
OutFile OUTPUT_STD_FILE;
OutFile HRU_OUT_FILE;
OutFile PEST_OUT_FILE;
OutFile SUB_OUT_FILE;
OutFile RCH_OUT_FILE;
OutFile RSV_OUT_FILE;
OutFile SED_OUT_FILE;
OutFile SEDFIL_BMP_FILE;
OutFile RI_BMP_FILE;
OutFile RCH_DICT_FILE;
OutFile HRU_DICT_FILE;
OutFile SUB_DICT_FILE;
OutFile RSV_DICT_FILE;
OutFile HYD_OUT_FILE;
OutFile CHAN_DEG_FILE;
OutFile FORECAST_OUT_FILE;
OutFile SEPTIC_OUT_FILE;
OutFile SOIL_NUTRIENT_FILE;
OutFile SNOW_BAND_FILE;
BinFile HRU_BIN_FILE;
BinFile SUB_BIN_FILE;
BinFile RCH_BIN_FILE;
OutFile WQ_OUT_FILE;
OutFile HOURLY_HYD_FILE;
OutFile SOIL_WATER_FILE;
OutFile VELOCITY_FILE;
OutFile DEPTH_FILE;
OutFile MGT_OUT_FILE;
OutFile WTR_OUT_FILE;
OutFile POTHOLE_FILE;
OutFile OUTPUT2_STD_FILE;
OutFile RCH2_OUT_FILE;
OutFile HRU2_OUT_FILE;
OutFile RSV2_OUT_FILE;
OutFile CARBON_PROFILE_FILE;
OutFile CARBON_DAILY_FILE;

void open_carbon_profile_model1() {
  // Ends the run on failure, so the heading below needs no check of its own.
  CARBON_PROFILE_FILE.open_required("cokav_profile.txt");
  CARBON_PROFILE_FILE.write_line(" year;day;hru;cmass;sol_rsd;mancmass");
}

void close_output_units() {
  for (OutFile* f :
       {&INPUT_STD_FILE,     &OUTPUT_STD_FILE,  &HRU_OUT_FILE,      &PEST_OUT_FILE,
        &SUB_OUT_FILE,       &RCH_OUT_FILE,     &RSV_OUT_FILE,      &SED_OUT_FILE,
        &SEDFIL_BMP_FILE,    &RI_BMP_FILE,      &RCH_DICT_FILE,     &HRU_DICT_FILE,
        &SUB_DICT_FILE,      &RSV_DICT_FILE,    &HYD_OUT_FILE,      &CHAN_DEG_FILE,
        &FORECAST_OUT_FILE,  &SEPTIC_OUT_FILE,  &SOIL_NUTRIENT_FILE, &SNOW_BAND_FILE,
        &WQ_OUT_FILE,        &HOURLY_HYD_FILE,  &SOIL_WATER_FILE,   &VELOCITY_FILE,
        &DEPTH_FILE,         &MGT_OUT_FILE,     &WTR_OUT_FILE,      &POTHOLE_FILE,
        &OUTPUT2_STD_FILE,   &RCH2_OUT_FILE,    &HRU2_OUT_FILE,     &RSV2_OUT_FILE,
        &CARBON_PROFILE_FILE, &CARBON_DAILY_FILE})
    f->close();
  // BinFile shares no base class with OutFile, so the binary files need their own loop.
  for (BinFile* f : {&HRU_BIN_FILE, &SUB_BIN_FILE, &RCH_BIN_FILE}) f->close();
}

bool is_run_output_name(std::string_view name) {
  static constexpr std::string_view names[] = {
      "input.std",   "output.std",     "output.hru",  "output.pst",    "output.sub",
      "output.rch",  "output.rsv",     "output.sed",  "bmp-sedfil.out", "bmp-ri.out",
      "rch.dat",     "hru.dat",        "sub.dat",     "rsv.dat",       "hyd.out",
      "chan.deg",    "okav.qst",       "septic.out",  "output.snu",    "output.snw",
      "outputb.hru", "outputb.sub",    "outputb.rch", "output.wql",    "hourq.out",
      "output.swr",  "output.vel",     "output.dep",  "output.mgt",    "output.wtr",
      "output.pot",  "output2.std",    "output2.rch", "output2.hru",   "output2.rsv",
      "cokav_profile.txt", "cokav_daily.txt"};
  // Loops because one prefix can hide another: ".//./hru.dat" becomes "/./hru.dat", then
  // "./hru.dat", then "hru.dat". A bare "./" is left as it is and matches nothing.
  while (name.size() > 2 && name.substr(0, 2) == "./") {
    name.remove_prefix(2);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  }
  // Most names asked about are inputs, which seldom begin as an output does.
  static const auto first_characters = [] {
    std::array<bool, 256> a{};
    // The cast keeps a char with a negative value from indexing before the array.
    for (std::string_view n : names) a[static_cast<unsigned char>(n.front())] = true;
    return a;
  }();
  // The empty test must come first, as front() needs a character. A name such as "plant.dat" stops
  // here, since no listed name begins with p.
  if (name.empty() || !first_characters[static_cast<unsigned char>(name.front())]) return false;
  for (std::string_view n : names)
    if (name == n) return true;
  return false;
}

}  // namespace okav::io
