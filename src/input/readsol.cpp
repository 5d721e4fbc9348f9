// Soil file of an HRU and the set-up of its simulated profile.
//
// The file describes the soil as a stack of layers: a few values for the
// whole profile on lines 2 to 6, then one line per layer property with one
// 12-column field per layer from column 28 on (at most 15 layers).  Lines 1
// to 18 must be present; the electrical conductivity, calcium carbonate and
// pH lines 19 to 21 may be missing from any line on.
//
// The set-up then clamps the layer properties, puts a 10 mm surface layer on
// top of a profile whose first layer is deeper, bounds the rooting depth by
// that of the land cover, places the septic biozone of the HRU on layer
// boundaries of its own, and gives the defaults of missing values.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/soil_setup.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int LAYER_FIELDS = 15;  // layer fields of a line (columns 28-207)

// A depth for messages, without trailing zeros ("300", "10.2").
std::string mm(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
  return b;
}

std::string file_label(const io::InFile& f, const char* what) {
  return f.name().empty() ? std::string(what) : f.name();
}

// Reads the next mandatory line (title lines and the text lines 2 and 3).
void next_required(io::InFile& f, std::string_view item) {
  if (!f.next_line())
    fatal_input_form(file_label(f, "soil file"), f.line_number() + 1, item,
                     "the soil file ends before this line (lines 1-18 are required)");
}

// Columns first..first + width - 1 of a line, blank where the line is shorter.
std::string_view columns(const std::string& line, int first, int width) {
  const auto from = static_cast<std::size_t>(first - 1);
  if (from >= line.size()) return {};
  return std::string_view(line).substr(from, static_cast<std::size_t>(width));
}

const io::Format& layer_format() {
  static const io::Format fmt("(27x,15f12.2)");
  return fmt;
}

// A value of the line just read written across its field's edge into a
// column no field reads is refused, naming the item and the columns.
void refuse_spills(const io::InFile& f, std::string_view item, const io::Format& fmt, int n) {
  io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), fmt, item, n);
}

// Layers 1..n of `a`, read from the last line of f, within lo..hi.
void check_layers(const io::InFile& f, const char* item, LayerTable<const float> a, int n, int j,
                  float lo, float hi, bool at_most) {
  for (int k = 1; k <= n; ++k) {
    const std::string what = std::string(item) + ", layer " + std::to_string(k);
    if (at_most)
      limits::require_at_most(f, f.line_number(), what, a(k, j), hi);
    else
      limits::require_within(f, f.line_number(), what, a(k, j), lo, hi);
  }
}

// Reads fields 1..n of the next layer line into layers 1..n of `a`; each
// must lie within lo..hi (with `at_most`, values at or below 0 take the
// reader's default and only those above hi are refused).
void read_layer_line(io::InFile& f, const char* item, LayerTable<float> a, int n, int j, float lo,
                     float hi, bool at_most = false) {
  io::ReadTarget t[LAYER_FIELDS];
  for (int k = 1; k <= n; ++k) t[k - 1] = io::target(a(k, j));
  io::read_fmt_required_targets(f, item, layer_format(), t, n);
  refuse_spills(f, item, layer_format(), n);
  check_layers(f, item, a, n, j, lo, hi, at_most);
}

// An optional layer line: false at the end of the file.  A field that is not a
// number is refused naming the line and the field; a blank one is 0.
bool read_optional_layer_line(io::InFile& f, const char* item, LayerTable<float> a, int n, int j,
                              float hi) {
  if (!f.next_line()) return false;
  io::ReadTarget t[LAYER_FIELDS];
  for (int k = 1; k <= n; ++k) t[k - 1] = io::target(a(k, j));
  io::read_fmt_line_required_targets(f, item, layer_format(), t, n);
  refuse_spills(f, item, layer_format(), n);
  check_layers(f, item, a, n, j, 0.0f, hi, true);
  return true;
}

// Default saturated conductivity (mm/h) of a layer by hydrologic soil group.
float group_conductivity(char group) {
  switch (group) {
    case 'A': return 50.0f;
    case 'B': return 20.0f;
    case 'C': return 5.0f;
    case 'D': return 2.0f;
    default: return 10.0f;
  }
}

// Reads line 8 and counts the layers: the depths above 0.001 mm before the
// first of 0.001 mm or less; 10 layers when the first depth is 0.001 mm or
// less or no position of the layer tables holds such a depth.
int read_depths(io::InFile& f, int j) {
  const std::string file = file_label(f, "soil file");
  const int capacity = SOL_Z.extent(1);
  const int m = std::min(capacity, LAYER_FIELDS);
  float z[LAYER_FIELDS] = {};
  io::ReadTarget t[LAYER_FIELDS];
  for (int k = 0; k < m; ++k) t[k] = io::target(z[k]);
  io::read_fmt_required_targets(f, "SOL_Z", layer_format(), t, m);
  refuse_spills(f, "SOL_Z", layer_format(), m);
  for (int k = 1; k <= capacity; ++k) SOL_Z(k, j) = k <= m ? z[k - 1] : 0.0f;

  int n = 0;
  bool ended = false;
  for (int k = 1; k <= capacity; ++k) {
    if (SOL_Z(k, j) <= 0.001f) {
      n = k - 1;
      ended = true;
      break;
    }
  }
  if (!ended || n == 0) n = 10;
  if (n > capacity)
    fatal_input(file, 8, "SOL_Z",
                "the profile has " + std::to_string(n) + " layers but the layer tables hold " +
                    std::to_string(capacity) + " (LAYER_MAX)");

  // No soil profile reaches 100 m (1e5 mm) below the surface.
  for (int k = 1; k <= n; ++k) limits::require_at_most(file, 8, "SOL_Z", SOL_Z(k, j), 1.0e5f);
  // Every later step divides by layer thicknesses: the bottoms must go down.
  for (int k = 1; k <= n; ++k) {
    const float above = k == 1 ? 0.0f : SOL_Z(k - 1, j);
    if (SOL_Z(k, j) > above) continue;
    const std::string bottom = "the bottom of layer " + std::to_string(k) + " (" +
                               mm(SOL_Z(k, j)) + " mm)";
    fatal_input(file, 8, "SOL_Z",
                k == 1 ? bottom + " does not lie below the soil surface"
                       : bottom + " does not lie below that of layer " + std::to_string(k - 1) +
                             " (" + mm(above) + " mm)");
  }
  return n;
}

// Puts the septic biozone of HRU j on layer boundaries of its own and names
// its layer in I_SEP.
void place_biozone(const std::string& soil_file, int j) {
  const std::string septic_file = file_label(io::SEP_FILE, "septic file");
  const bool lines_known = SEPTIC_BZ_LINES.hru == j;
  // The septic file's line of the biozone's depth (or thickness) holds what
  // the profile cannot take; the message names the soil file too.
  auto refuse_at = [&](int line, const char* item, const std::string& why) {
    fatal_input(septic_file, lines_known ? line : 0, item,
                why + " (soil file " + soil_file + " of HRU " + std::to_string(j) + ")");
  };
  auto refuse = [&](const std::string& why) {
    refuse_at(SEPTIC_BZ_LINES.bz_z, "BZ_Z", why);
  };
  int n = SOL_NLY(j);
  // What a profile too thin for the biozone cannot take is the soil file's
  // fault, on its line of layer depths; the message names the septic file.
  auto refuse_profile = [&](const std::string& why) {
    fatal_input(soil_file, 8, "SOL_Z", why + " (septic file " + septic_file + ")");
  };
  const std::string profile = "the profile of " + std::to_string(n) +
                              (n == 1 ? " layer" : " layers") + " down to " +
                              mm(SOL_Z(n, j)) + " mm";
  // A biozone reaching below the profile is moved up onto its bottom, or,
  // in a profile too shallow for that, hung below the deepest layer.
  const bool moved = BZ_Z(j) + BZ_THK(j) > SOL_Z(n, j);
  if (moved) {
    if (SOL_Z(n, j) > BZ_THK(j) + 10.0f) {
      BZ_Z(j) = SOL_Z(n, j) - BZ_THK(j);
    } else {
      BZ_Z(j) = SOL_Z(n, j);
      SOL_Z(n, j) = SOL_Z(n, j) + BZ_THK(j);
    }
  }
  // Boundaries are placed from layer 2 down; the surface layer is never cut.
  if (BZ_Z(j) <= 0.0f)
    refuse("the top of the septic biozone (" + mm(BZ_Z(j)) +
           " mm) must lie below the soil surface");
  if (n < 2)
    refuse_profile(profile + " has no layer below the surface layer to hold the septic biozone");
  if (moved && BZ_Z(j) <= SOL_Z(1, j))
    refuse_profile(profile + " is too shallow to hold the septic biozone below its surface layer");
  if (BZ_Z(j) <= SOL_Z(1, j))
    refuse("the top of the septic biozone (" + mm(BZ_Z(j)) +
           " mm) must lie below the bottom of the surface layer (" +
           mm(SOL_Z(1, j)) + " mm)");

  LAYERSPLIT(BZ_Z(j));
  const float bottom = BZ_Z(j) + BZ_THK(j);
  LAYERSPLIT(bottom);
  I_SEP(j) = SPLIT_LAYER;

  // Moving a nearby bottom onto a boundary can pass the next bottom where a
  // layer is thinner than 10 mm; the profile must still go down layer by layer.
  n = SOL_NLY(j);
  for (int k = 2; k <= n; ++k)
    if (SOL_Z(k, j) <= SOL_Z(k - 1, j))
      fatal_input(soil_file, 8, "SOL_Z",
                  "placing the septic biozone of septic file " + septic_file + " between " +
                      mm(BZ_Z(j)) + " and " + mm(bottom) + " mm leaves the bottom of layer " +
                      std::to_string(k) + " no deeper than that of layer " +
                      std::to_string(k - 1) +
                      "; layers of the soil file near the biozone are thinner than 10 mm");
  if (I_SEP(j) < 2 || I_SEP(j) > n)
    refuse_at(SEPTIC_BZ_LINES.bz_thk, "BZ_THK",
              "the bottom of the septic biozone (" + mm(bottom) +
                  " mm) lies below the soil profile");
}

}  // namespace

void READSOL() {
  io::InFile& f = io::SOL_FILE;
  const int j = CUR_HRU;
  if (!f.is_open())
    fatal_input(file_label(f, "soil file"), 0, "soil file",
                "the soil file of HRU " + std::to_string(j) +
                    " cannot be opened (missing or unreadable)");
  const std::string file = file_label(f, "soil file");

  // ---- lines 1-7: the whole profile ----
  static const io::Format zmx_format("(28x,f12.2)");
  static const io::Format anion_format("(51x,f5.3)");
  static const io::Format crack_format("(33x,f5.3)");
  next_required(f, "title line 1");
  next_required(f, "SNAM");
  SNAM(j) = columns(f.current(), 13, 16);
  next_required(f, "HYDGRP");
  HYDGRP(j) = columns(f.current(), 25, 1);
  io::read_fmt_required(f, "SOL_ZMX", zmx_format, SOL_ZMX(j));
  refuse_spills(f, "SOL_ZMX", zmx_format, 1);
  limits::require_at_most(f, f.line_number(), "SOL_ZMX", SOL_ZMX(j), limits::kDeepestMm);
  io::read_fmt_required(f, "ANION_EXCL", anion_format, ANION_EXCL(j));
  refuse_spills(f, "ANION_EXCL", anion_format, 1);
  io::read_fmt_required(f, "SOL_CRK", crack_format, SOL_CRK(j));
  refuse_spills(f, "SOL_CRK", crack_format, 1);
  limits::require_at_most(f, f.line_number(), "SOL_CRK", SOL_CRK(j), 1.0f);
  next_required(f, "title line 7");

  // ---- lines 8-18: the layers ----
  int n = read_depths(f, j);
  SOL_NLY(j) = n;
  // Values no soil has: densities beyond the densest matter, conductivities
  // beyond the fastest rate, percentages (organic carbon, clay, silt,
  // sand, rock) outside 0..100; bulk density, water capacity and
  // conductivity at or below 0 take their defaults.
  constexpr float kDensestMatter = 23.0f;  // g/cm3 (osmium)
  read_layer_line(f, "SOL_BD", SOL_BD, n, j, 0.0f, kDensestMatter, true);
  read_layer_line(f, "SOL_AWC", SOL_AWC, n, j, 0.0f, 1.0f, true);
  read_layer_line(f, "SOL_K", SOL_K, n, j, 0.0f, limits::kFastestRate, true);
  // A conductivity that is given is at least 1e-6 mm/h (under a centimetre
  // a millennium): below it no water moves, and the travel times derived
  // from its inverse would leave the real range.
  for (int k = 1; k <= n; ++k)
    if (SOL_K(k, j) > 0.0f)
      limits::require_within(f, f.line_number(), "SOL_K", SOL_K(k, j), 1.0e-6f,
                             limits::kFastestRate);
  read_layer_line(f, "SOL_CBN", SOL_CBN, n, j, 0.0f, 100.0f);
  read_layer_line(f, "SOL_CLAY", SOL_CLAY, n, j, 0.0f, 100.0f);
  read_layer_line(f, "SOL_SILT", SOL_SILT, n, j, 0.0f, 100.0f);
  read_layer_line(f, "SOL_SAND", SOL_SAND, n, j, 0.0f, 100.0f);
  read_layer_line(f, "SOL_ROCK", SOL_ROCK, n, j, 0.0f, 100.0f);
  {
    float* first[] = {&SOL_ALB(j), &USLE_K(j)};
    const char* items[] = {"SOL_ALB", "USLE_K"};
    for (int k = 0; k < 2; ++k) {
      io::ReadTarget t = io::target(*first[k]);
      io::read_fmt_required_targets(f, items[k], layer_format(), &t, 1);
      refuse_spills(f, items[k], layer_format(), 1);
      if (k == 0) limits::require_at_most(f, f.line_number(), "SOL_ALB", SOL_ALB(j), 1.0f);
    }
    limits::require_within(f, f.line_number(), "USLE_K", USLE_K(j), 0.0f, limits::kFastestRate);
  }

  // ---- lines 19-21 (optional): the first missing line ends the file ----
  if (read_optional_layer_line(f, "SOL_EC", SOL_EC, n, j, limits::kFastestRate) &&
      read_optional_layer_line(f, "SOL_CAL", SOL_CAL, n, j, 100.0f))
    read_optional_layer_line(f, "SOL_PH", SOL_PH, n, j, 14.0f);

  // ---- set-up of the simulated profile ----
  for (int k = 1; k <= n; ++k) {
    if (SOL_ROCK(k, j) > 98.0f) SOL_ROCK(k, j) = 98.0f;
    if (SOL_AWC(k, j) <= 0.01f) SOL_AWC(k, j) = 0.01f;
    if (SOL_AWC(k, j) >= 0.8f) SOL_AWC(k, j) = 0.8f;
    SOL_N(k, j) = SOL_CBN(k, j) / 11.0f;
  }

  // A 10 mm surface layer with the properties of the first layer of the file.
  if (SOL_Z(1, j) > 10.1f) {
    if (n >= SOL_Z.extent(1))
      fatal_input(file, 8, "SOL_Z",
                  "the profile has " + std::to_string(n) +
                      " layers and the layer tables have no room for the 10 mm surface layer");
    shift_soil_layers_down(j, 1, n);
    ++n;
    SOL_NLY(j) = n;
    SOL_Z(1, j) = 10.0f;
  }

  // The alternative input layout takes every layer's conductivity from its clay.
  if (RUN_VARIANT_OPTION == 2)
    for (int k = 1; k <= n; ++k) ESTIMATE_KSAT(SOL_CLAY(k, j), SOL_K(k, j));

  if (SOL_ZMX(j) <= 0.001f) SOL_ZMX(j) = SOL_Z(n, j);

  // Rooting depth of the land cover (m in the plant database).
  float root = 0.0f;
  const int plant = IDPLT(j);
  if (plant > 0) {
    if (plant > IDC.extent(1))
      fatal_range(file_label(io::MGT_FILE, "management file"), 0, "IDPLT", "plant database", plant,
                  1,
                  IDC.extent(1));
    if (IDC(plant) > 0) root = 1000.0f * RDMX(plant);
  }
  if (SOL_ZMX(j) > 1.0f && root > 1.0f)
    SOL_ZMX(j) = std::min(SOL_ZMX(j), root);
  else
    SOL_ZMX(j) = std::max(SOL_ZMX(j), root);

  if (ISEP_OPT(j) != 0) {
    place_biozone(file, j);
    n = SOL_NLY(j);
  }

  if (SOL_ALB(j) < 0.1f) SOL_ALB(j) = 0.1f;

  if (ANION_EXCL(j) <= 1.0e-6f) ANION_EXCL(j) = ANION_EXCL_DEFAULT;
  if (ANION_EXCL(j) >= 1.0f) ANION_EXCL(j) = 0.99f;

  if (RSDIN(j) > 0.0f) SOL_RSD(1, j) = RSDIN(j);

  // Only the upper-case letters name a hydrologic group.
  const float k_default = group_conductivity(HYDGRP(j).c[0]);
  for (int k = 1; k <= n; ++k) {
    if (SOL_K(k, j) <= 0.0f) SOL_K(k, j) = k_default;
    if (SOL_BD(k, j) <= 1.0e-6f) SOL_BD(k, j) = 1.3f;
    if (SOL_BD(k, j) > 2.0f) SOL_BD(k, j) = 2.0f;
    if (SOL_CAL(k, j) <= 1.0e-6f) SOL_CAL(k, j) = 2.8f;
    if (SOL_PH(k, j) <= 1.0e-6f) SOL_PH(k, j) = 6.5f;
  }

  f.close();
}

}  // namespace okav
