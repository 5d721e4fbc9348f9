// Management file of HRU CUR_HRU: 30 header lines with the HRU's management
// values, then the operation schedule (read in readmgt_ops.cpp).
//
//   1 title            2 NMGT            3 title
//   4 IGRO             5 IDPLT           6 LAIDAY        7 BIO_MS
//   8 PHU_PLT          9 title          10 BIOMIX       11 CN2
//  12 USLE_P          13 BIO_MIN        14 FILTERW      15 title
//  16 IURBAN          17 URBLU          18 title        19 IRRSC
//  20 IRRNO           21 FLOWMIN        22 DIVMAX       23 FLOWFR
//  24 title           25 DDRAIN         26 TDRAIN       27 GDRAIN
//  28-30 titles
//
// Every header line is mandatory; a value line holds one free-format value
// (a blank line is passed over, the value then comes from the next line).
// After the header come the replacements and clamps, the initial crop, the
// urban curve number and the filter-strip factors; after the schedule, the
// nutrients of a plant standing at the start.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/database_entries.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/mgt_schedule.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/plant_fractions.hpp"

namespace okav {

namespace {

struct SourceKind {
  int count;         // objects of the kind (0: not checked)
  const char* name;  // for messages
};

SourceKind source_kind(int code) {
  switch (code) {
    case 1: return {REACH_MAX, "reaches"};
    case 2: return {RESERVOIR_MAX, "reservoirs"};
    case 3:
    case 4: return {SUBBASIN_MAX, "subbasins"};
    default: return {0, ""};
  }
}

// Lines of the header values that name table entries.
struct HeaderLines {
  int idplt = 0, urblu = 0, irrno = 0;
};

HeaderLines read_header(io::InFile& f, int j) {
  HeaderLines at;
  LineValueReader h(f);
  h.title("header title");
  h.value("NMGT", NMGT(j));
  // The code is printed in the four columns of the HRU records' MGT field,
  // which hold -999 to 9999.
  limits::require_within(f, f.line_number(), "NMGT", static_cast<float>(NMGT(j)), -999.0f, 9999.0f);
  h.title("header title");
  h.value("IGRO", IGRO(j));
  h.value("IDPLT", IDPLT(j));
  at.idplt = f.line_number();
  // Values no field has: a leaf area index above the ceiling 10, plant
  // matter beyond a metre-deep layer of it, a filter strip wider than the
  // Earth, drains deeper than the deepest water.
  h.value("LAIDAY", LAIDAY(j));
  limits::require_within(f, f.line_number(), "LAIDAY", LAIDAY(j), 0.0f, 10.0f);
  h.value("BIO_MS", BIO_MS(j));
  limits::require_within(f, f.line_number(), "BIO_MS", BIO_MS(j), 0.0f,
                         limits::kHeaviestLoadKgHa);
  h.value("PHU_PLT", PHU_PLT(j));
  limits::require_at_most(f, f.line_number(), "PHU_PLT", PHU_PLT(j), limits::kFastestRate);
  h.title("header title");
  h.value("BIOMIX", BIOMIX(j));
  limits::require_at_most(f, f.line_number(), "BIOMIX", BIOMIX(j), 1.0f);
  // The curve number's scale is 0 to 100 (values on it are held within
  // 35-98 below) and the support-practice factor is a share of 0 to 1: a
  // value off its scale is a slip the clamps would hide.
  h.value("CN2", CN2(j));
  limits::require_within(f, f.line_number(), "CN2", CN2(j), 0.0f, 100.0f);
  h.value("USLE_P", USLE_P(j));
  limits::require_within(f, f.line_number(), "USLE_P", USLE_P(j), 0.0f, 1.0f);
  h.value("BIO_MIN", BIO_MIN(j));
  limits::require_at_most(f, f.line_number(), "BIO_MIN", BIO_MIN(j), limits::kHeaviestLoadKgHa);
  h.value("FILTERW", FILTERW(j));
  limits::require_at_most(f, f.line_number(), "FILTERW", FILTERW(j),
                          limits::kEarthCircumferenceM);
  h.title("header title");
  h.value("IURBAN", IURBAN(j));
  h.value("URBLU", URBLU(j));
  at.urblu = f.line_number();
  h.title("header title");
  h.value("IRRSC", IRRSC(j));
  h.value("IRRNO", IRRNO(j));
  at.irrno = f.line_number();
  // No reach carries more than all the water of the Earth in a day (m3/s),
  // and no diversion takes more: as a depth (mm, 0 or more) the deepest
  // ocean, as a volume (10^4 m3, below 0) all the water of the Earth.
  h.value("FLOWMIN", FLOWMIN(j));
  limits::require_within(f, f.line_number(), "FLOWMIN", FLOWMIN(j),
                         -limits::kEarthWaterM3 / 86400.0f, limits::kEarthWaterM3 / 86400.0f);
  h.value("DIVMAX", DIVMAX(j));
  limits::require_within(f, f.line_number(), "DIVMAX", DIVMAX(j), -limits::kEarthWater1e4M3,
                         limits::kDeepestMm);
  h.value("FLOWFR", FLOWFR(j));
  limits::require_at_most(f, f.line_number(), "FLOWFR", FLOWFR(j), 1.0f);
  h.title("header title");
  h.value("DDRAIN", DDRAIN(j));
  limits::require_at_most(f, f.line_number(), "DDRAIN", DDRAIN(j), limits::kDeepestMm);
  h.value("TDRAIN", TDRAIN(j));
  limits::require_at_most(f, f.line_number(), "TDRAIN", TDRAIN(j), limits::kFastestRate);
  h.value("GDRAIN", GDRAIN(j));
  limits::require_at_most(f, f.line_number(), "GDRAIN", GDRAIN(j), limits::kFastestRate);
  for (int k = 0; k < 3; ++k) h.title("header title");
  return at;
}

// The plant growing at the start is crop 1 of the rotation, mature trees
// included; its nitrogen yield target for automatic fertilisation follows
// from the plant's harvest index.
void initial_crop(int j, const std::string& file, int line) {
  const int p = IDPLT(j);
  // An entry past the end of a table cut short: the line that cut it.
  if (p > MAT_YRS.extent(1) && database_table_cut(Database::plant))
    require_database_entry(Database::plant, p, "plant", file, line, "IDPLT");
  if (p < 1 || p > MAT_YRS.extent(1))
    fatal_range(file, line, "IDPLT", "plant database", p, 1, MAT_YRS.extent(1));
  require_database_entry(Database::plant, p, "plant", file, line, "IDPLT");
  PHUACC(j) = 0.1f;
  ICR(j) = 1;
  ++ICRMX(j);
  if (ICRMX(j) > IDPLROT.length(j))
    fatal_input(file, line, "IDPLT",
                "more crops in rotation than the " + std::to_string(IDPLROT.length(j)) +
                    " counted at start-up");
  IDPLROT(ICRMX(j), j) = p;
  ++MCRHRU(j);
  CURYR_MAT(j) = MAT_YRS(p);
  const float f = HVSTI(p) < 1.0f ? 350.0f : 1000.0f;
  TNYLDA(j) = (f * CNYLD(p)) * BIO_E(p);
}

// Curve number of the urban HRU: the pervious curve number blended with the
// land type's impervious one; below 30 % imperviousness the impervious area
// that is not directly connected counts half.
void urban_curve_number(int j) {
  const int u = URBLU(j);
  const float fimp = FIMP(u);
  const float d = fimp - FCIMP(u);
  if (fimp >= 0.3f) {
    CN2(j) = CN2(j) + fimp * (URBCN2(u) - CN2(j));
  } else if (fimp != 0.0f) {
    CN2(j) = CN2(j) + fimp * (URBCN2(u) - CN2(j)) * (1.0f - d / (2.0f * fimp));
  }
  // A land type without impervious area leaves the curve number as it is.
}

void filter_strip(int j) {
  const float w = FILTERW(j);
  if (w > 0.0f) {
    FSRED(j) = 1.0f - (4.5f * w + 12.0f) / 100.0f;
    TRAPEFF(j) = 0.367f * std::pow(w, 0.2967f);
  } else {
    FSRED(j) = 1.0f;
    TRAPEFF(j) = 0.0f;
  }
  FSRED(j) = std::max(std::min(FSRED(j), 1.0f), 0.0f);
  TRAPEFF(j) = std::max(std::min(TRAPEFF(j), 1.0f), 0.0f);
}

void derive_header(io::InFile& f, int j, const HeaderLines& at) {
  const std::string file = f.name();
  IMP_TRIG(j) = 0;
  if (CN2(j) <= 35.0f) CN2(j) = 35.0f;
  if (CN2(j) >= 98.0f) CN2(j) = 98.0f;
  // USLE_P was refused outside 0 to 1; a written "-0" is the factor 0 (no
  // sign to carry into the soil-loss factor and the records).
  if (USLE_P(j) == 0.0f) USLE_P(j) = 0.0f;
  if (BIOMIX(j) <= 0.0f) BIOMIX(j) = 0.2f;
  if (URBLU(j) == 0) IURBAN(j) = 0;
  // The subbasin reader looks up the urban type of every HRU that has one.
  if (URBLU(j) > 0 || IURBAN(j) > 0) {
    const int types = FIMP.extent(1);
    if (URBLU(j) > types && database_table_cut(Database::urban))
      require_database_entry(Database::urban, URBLU(j), "urban type", file, at.urblu, "URBLU");
    if (URBLU(j) < 1 || URBLU(j) > types)
      fatal_range(file, at.urblu, "URBLU", "urban database", URBLU(j), 1, types);
    // The type must be one the urban database gives.
    require_database_entry(Database::urban, URBLU(j), "urban type", file, at.urblu, "URBLU");
  }
  if (IRRSC(j) <= 0) IRRSC(j) = 5;
  if (IRRNO(j) <= 0)
    IRRNO(j) = irrigation_source_default(IRRSC(j), file);
  else
    check_irrigation_source(IRRSC(j), IRRNO(j), file, at.irrno);
  if (FLOWFR(j) <= 0.0f) FLOWFR(j) = 1.0f;
  if (DDRAIN(j) < 1.0e-6f) DDRAIN(j) = DDRAIN_DEFAULT;
  if (DDRAIN(j) > 0.001f) {
    if (TDRAIN(j) <= 0.001f) TDRAIN(j) = 24.0f;
    if (GDRAIN(j) <= 0.001f) GDRAIN(j) = 96.0f;
  }
  if (IGRO(j) == 1) initial_crop(j, file, at.idplt);
  if (IURBAN(j) > 0) urban_curve_number(j);
  filter_strip(j);
}

}  // namespace

int irrigation_source_default(int code, std::string_view file) {
  if (irrigation_source_fits(code, CUR_HRU)) return CUR_HRU;
  const SourceKind kind = source_kind(code);
  const int subbasin = DAY_OF_YEAR;  // the subbasin whose HRUs are being read
  const int n = subbasin >= 1 && subbasin <= kind.count ? subbasin : 1;
  std::printf(
      " WARNING: %.*s: HRU %d has no irrigation source number and is no number of the %d %s;"
      " source %d is used\n",
      static_cast<int>(file.size()), file.data(), CUR_HRU, kind.count, kind.name, n);
  return n;
}

bool irrigation_source_fits(int code, int number) {
  const SourceKind kind = source_kind(code);
  return kind.count == 0 || (number >= 1 && number <= kind.count);
}

void check_irrigation_source(int code, int number, std::string_view file, int line) {
  if (irrigation_source_fits(code, number)) return;
  const SourceKind kind = source_kind(code);
  fatal_range(file, line, "irrigation source number",
              std::string("irrigation sources (") + kind.name + ")", number, 1, kind.count);
}

namespace {

// A plant standing at the start holds the nitrogen and phosphorus of its
// biomass at the optimal fractions of its starting growth stage, as the
// daily uptake reckons them, so it starts free of nutrient stress (a forest
// of 120 t/ha holds several hundred kg N/ha that no soil could supply).  The
// plant is the one the HRU grows on its first day: after the schedule, whose
// last planting names it when there is one.  A plant without biomass starts
// empty and fills itself from the soil.
void initial_plant_nutrients(int j) {
  if (IGRO(j) != 1 || !(BIO_MS(j) > 0.0f)) return;
  const int p = IDPLT(j);
  const float h = PHUACC(j);
  const auto exp_of = [](float x) { return std::exp(x); };
  PLANTN(j) = optimal_n_fraction(p, h, exp_of) * BIO_MS(j);
  PLANTP(j) = optimal_p_fraction(p, h, exp_of) * BIO_MS(j);
}

}  // namespace

void READMGT() {
  io::InFile& f = io::MGT_FILE;
  const int j = CUR_HRU;
  const HeaderLines at = read_header(f, j);
  derive_header(f, j, at);
  read_mgt_schedule(f, j);
  initial_plant_nutrients(j);
}

}  // namespace okav
