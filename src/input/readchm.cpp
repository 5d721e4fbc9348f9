// Soil chemical file of HRU CUR_HRU: the initial nutrient concentrations of
// the soil layers, the phosphorus percolation coefficient of each layer and
// the pesticides present when the run starts.
//
//   lines 1-3    titles
//   lines 4-8    one layer record each: nitrate, humic organic N, soluble
//                mineral P, humic organic P (mg/kg), P percolation
//                coefficient; columns 1-27 free text, then one 12-column
//                field per layer (two implied decimals), at most 10 layers
//   lines 9-11   titles
//   lines 12 on  pesticide records, free format: database id, kg/ha on the
//                foliage, kg/ha in the first layer, enrichment ratio
//
// A layer record is one line whatever the soil-layer capacity: layers past
// the tenth keep their start values, so every chemical file of a watershed
// keeps this layout (the sizing pre-pass reads the pesticides from line 12).
// Every read tolerates the end of the file; the first end stops all reading.
// The percolation coefficient of a layer left at 0 takes the basin's value.
// No value is one a soil can have beyond these: concentrations are never
// negative nor above that of the substance itself (1e6 mg/kg), coefficients
// not beyond the fastest rate, pesticide amounts not negative nor above a
// metre-deep layer of the product; the run ends naming the file, line and
// item.
#include <algorithm>
#include <string>

#include "input/input.hpp"
#include "input/pest_numbering.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/listread.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int kLayersPerRecord = 10;

// A number written across the edge between two layers' fields: the first
// layer's field takes its first characters, the next layer's the rest (a
// value "1.50" standing in columns 74-77 reads 1.0 for the layer of columns
// 64-75 and 0.50 for the next, which the HRU's soil may not have, so that
// nothing else marks it).  No value a layer record admits fills its 12
// columns, so a character of a number on both sides of an edge is a number
// split there.
void refuse_split_values(const io::InFile& f, const char* item, int n) {
  const std::string_view text = f.current();
  const auto number = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  for (int l = 1; l < n; ++l) {
    const std::size_t edge = 27 + static_cast<std::size_t>(l) * 12;  // layer l + 1's first
    if (edge >= text.size()) return;
    if (!number(text[edge - 1]) || !number(text[edge])) continue;
    std::size_t a = edge - 1, b = edge;
    while (a > edge - 12 && number(text[a - 1])) --a;
    while (b < text.size() && number(text[b])) ++b;
    const int first = static_cast<int>(edge) - 11;
    fatal_input(f.name(), f.line_number(), std::string(item) + ", layer " + std::to_string(l),
                "the number \"" + std::string(text.substr(a, b - a)) +
                    "\" is written across the edge between the fields of layer " +
                    std::to_string(l) + " (columns " + std::to_string(first) + "-" +
                    std::to_string(first + 11) + ") and layer " + std::to_string(l + 1) +
                    " (columns " + std::to_string(first + 12) + "-" + std::to_string(first + 23) +
                    "), which read \"" + std::string(text.substr(a, edge - a)) + "\" and \"" +
                    std::string(text.substr(edge, b - edge)) +
                    "\": write each layer's value within its 12 columns");
  }
}

// Reads one layer record into column j of `a`.  A field that is not a number
// is refused naming its layer; a blank one is 0.  False at the end of the
// file.
bool read_layer_record(io::InFile& f, LayerTable<float> a, int j, const char* item, float hi,
                       bool at_most) {
  static const io::Format layout("(27x,10f12.2)");
  if (!f.next_line()) return false;
  const int n = std::min(kLayersPerRecord, a.extent(1));
  float v[kLayersPerRecord];
  io::ReadTarget t[kLayersPerRecord];
  for (int l = 1; l <= n; ++l) {
    v[l - 1] = a(l, j);
    t[l - 1] = io::target(v[l - 1]);
  }
  io::read_fmt_line_required_targets(f, item, layout, t, n);
  io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), layout, item, n);
  refuse_split_values(f, item, n);
  for (int l = 1; l <= n; ++l) {
    const std::string what = std::string(item) + ", layer " + std::to_string(l);
    if (at_most)
      limits::require_at_most(f, f.line_number(), what, v[l - 1], hi);
    else
      limits::require_within(f, f.line_number(), what, v[l - 1], 0.0f, hi);
    a(l, j) = v[l - 1];
  }
  return true;
}

bool skip_titles(io::InFile& f, int n) {
  for (int k = 0; k < n; ++k)
    if (!f.next_line()) return false;
  return true;
}

void read_pesticides(io::InFile& f, int j) {
  const std::string file = f.name();
  // At most one record per sequence number counted at start-up.
  for (int rec = 1; rec <= NPNO.extent(1); ++rec) {
    int id = 0;
    float on_plant = 0.0f, in_soil = 0.0f, enrichment = 0.0f;
    // A value that is no number is refused: the record's values are taken
    // where they stand.
    static const char* const kNames[4] = {"id", "PLT_PST", "SOL_PST", "PST_ENR"};
    io::ReadTarget t[] = {io::target(id), io::target(on_plant), io::target(in_soil),
                          io::target(enrichment)};
    const io::ReadResult r = io::read_list_series_targets(f, "pesticide record", kNames, t, 4);
    // A record cut short by the end of the file counts when its id was read.
    if (id > 0) {
      HRUPEST(j) = 1;
      const int k = number_pesticide(id, file, f.line_number());
      const float kg = limits::kHeaviestLoadKgHa;
      limits::require_within(f, f.line_number(), "PLT_PST", on_plant, 0.0f, kg);
      limits::require_within(f, f.line_number(), "SOL_PST", in_soil, 0.0f, kg);
      // An enrichment ratio at or below 0 means the day's sediment ratio.
      limits::require_at_most(f, f.line_number(), "PST_ENR", enrichment, limits::kFastestRate);
      PLT_PST(k, j) = on_plant;
      SOL_PST(k, j, 1) = in_soil;
      PST_ENR(k, j) = enrichment;
    }
    if (r == io::ReadResult::End) return;
  }
}

void read_file(io::InFile& f, int j) {
  if (!skip_titles(f, 3)) return;
  struct Record {
    LayerTable<float> a;
    const char* item;
    float hi;
    bool at_most;  // values at or below 0 take a default
  };
  const float conc = limits::kPureConcentration;
  const Record records[] = {{&SOL_NO3, "SOL_NO3", conc, false},
                            {&SOL_ORGN, "SOL_ORGN", conc, false},
                            {&SOL_SOLP, "SOL_SOLP", conc, false},
                            {&SOL_ORGP, "SOL_ORGP", conc, false},
                            {&PPERCO_SUB, "PPERCO_SUB", limits::kFastestRate, true}};
  for (const Record& r : records)
    if (!read_layer_record(f, *r.a, j, r.item, r.hi, r.at_most)) return;
  if (!skip_titles(f, 3)) return;
  read_pesticides(f, j);
}

}  // namespace

void READCHM() {
  io::InFile& f = io::CHM_FILE;
  const int j = CUR_HRU;
  read_file(f, j);
  f.close();
  for (int l = 1; l <= PPERCO_SUB.extent(1); ++l)
    if (PPERCO_SUB(l, j) <= 1.0e-6f) PPERCO_SUB(l, j) = P_PERC_COEF;
}

}  // namespace okav
