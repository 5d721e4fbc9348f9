// Plant growth database: five lines per plant type or land cover, no heading.
//
//   record 1 (free format): id, 4-character code, land cover class
//   record 2 (free format): BIO_E, HVSTI, BLAI, two points of the leaf area
//            development curve (heat-unit fraction, fraction of BLAI), DLAI,
//            CHTMX, RDMX
//   record 3 (free format): T_OPT, T_BASE, CNYLD, CPYLD, PLTNFR(1..3), PLTPFR(1..3)
//   record 4 (free format): WSYF, minimum cover factor, GSI, vapour pressure
//            deficit and conductance fraction of the second point of the
//            stomatal response, WAVP, elevated CO2 and the radiation-use
//            efficiency at it, RSDCO_PL, ALAI_MIN
//   record 5 (fixed columns): 1-8 BIO_LEAF (f8.3), 9-13 MAT_YRS (i5),
//            14-21 BMX_TREES t/ha (f8.3), 22-29 EXT_COEF, 30-37 BM_DIEOFF,
//            38-45 RSR1, 46-53 RSR2 (f8.3)
//
// Every record is read from its own line: a record with fewer values than
// listed gives 0 for the missing values and never takes a line of the next
// record; a value that cannot be read as a number is refused, naming its
// line and item.  Reading ends at the end of the
// file (an incomplete last entry is dropped) or at an id of 0 or less.
//
// Growing covers (BIO_E above 0, code other than "WATR") get the coefficients
// of their leaf area, CO2, nitrogen and phosphorus S-curves, the logarithm of
// the minimum cover factor and the slope of the stomatal response.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* kWhat = "plant database";

struct PlantRecord {
  int id = 0;
  std::string code;
  int idc = 0;
  bool idc_given = false;  // a short first record leaves the class 0
  float r2[10] = {};
  float r3[10] = {};
  float r4[10] = {};
  float bio_leaf = 0.0f;
  int mat_yrs = 0;
  float bmx_trees = 0.0f;
  float ext_coef = 0.0f;
  float bm_dieoff = 0.0f;
  float rsr1 = 0.0f;
  float rsr2 = 0.0f;
};

// The names of the values of the free-format records 2 to 4, as the
// messages give them.
constexpr const char* kRecord2[10] = {"BIO_E",  "HVSTI",  "BLAI", "FRGRW1", "LAIMX1",
                                      "FRGRW2", "LAIMX2", "DLAI", "CHTMX",  "RDMX"};
constexpr const char* kRecord3[10] = {"T_OPT",     "T_BASE",    "CNYLD",     "CPYLD",
                                      "PLTNFR(1)", "PLTNFR(2)", "PLTNFR(3)", "PLTPFR(1)",
                                      "PLTPFR(2)", "PLTPFR(3)"};
constexpr const char* kRecord4[10] = {"WSYF",
                                      "minimum cover factor of the USLE",
                                      "GSI",
                                      "vapour pressure deficit of the second stomatal point",
                                      "fraction of GSI at the second vapour pressure deficit",
                                      "WAVP",
                                      "CO2HI",
                                      "BIOEHI",
                                      "RSDCO_PL",
                                      "ALAI_MIN"};

void read_reals(const io::InFile& f, int number, const std::string& line,
                const char* const* names, float* v, int n) {
  io::ReadTarget t[10];
  for (int k = 0; k < n; ++k) t[k] = io::target(v[k]);
  dbrec::read_line_values(f.name(), number, line, names, t, n);
}

// The number of words on a line, runs of characters between white space
// (blank, tab, line feed, vertical tab, form feed, carriage return), counted
// up to `most`.
int words_on(const std::string& s, int most) {
  int n = 0;
  bool in_word = false;
  for (const char c : s) {
    const bool white = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    if (!white && !in_word && ++n == most) break;
    in_word = !white;
  }
  return n;
}

// Record 1 of an entry, line `first` of the file.
void parse_first(const std::string& line, PlantRecord& p, const io::InFile& f, int first) {
  static const char* const record1[3] = {"id", "CPNM", "IDC"};
  io::ReadTarget t1[] = {io::target(p.id), io::target(p.code), io::target(p.idc)};
  dbrec::read_line_values(f.name(), first, line, record1, t1, 3);
  p.idc_given = words_on(line, 3) == 3;
}

// Records 2 to 5 of an entry, the last of which `f` has just read.
void parse(const std::string (&line)[5], PlantRecord& p, const io::InFile& f) {
  const int first = f.line_number() - 4;
  read_reals(f, first + 1, line[1], kRecord2, p.r2, 10);
  read_reals(f, first + 2, line[2], kRecord3, p.r3, 10);
  read_reals(f, first + 3, line[3], kRecord4, p.r4, 10);
  dbrec::FixedFields r;
  r.set_line(line[4], f.name(), f.line_number());
  r.real("BIO_LEAF", 1, 8, 3, p.bio_leaf);
  r.integer("MAT_YRS", 9, 5, p.mat_yrs);
  r.real("BMX_TREES", 14, 8, 3, p.bmx_trees);
  r.real("EXT_COEF", 22, 8, 3, p.ext_coef);
  r.real("BM_DIEOFF", 30, 8, 3, p.bm_dieoff);
  r.real("RSR1", 38, 8, 3, p.rsr1);
  r.real("RSR2", 46, 8, 3, p.rsr2);
  r.refuse_spills();
}

bool below_float_limit(double v) { return std::fabs(v) < 0.5 * static_cast<double>(FLT_MAX); }

// True when the S-curve x / (x + exp(c1 - c2 x)) can be fitted through
// (x1, y1) and (x2, y2) with finite coefficients: both abscissae above 0 and
// different, both fractions strictly between 0 and 1.
bool scurve_fits(float y1, float y2, float x1, float x2) {
  if (!(x1 > 0.0f && x2 > 0.0f && x1 != x2)) return false;
  if (!(y1 > 0.0f && y1 < 1.0f && y2 > 0.0f && y2 < 1.0f)) return false;
  if (!below_float_limit(static_cast<double>(x1) / static_cast<double>(y1)) ||
      !below_float_limit(static_cast<double>(x2) / static_cast<double>(y2)))
    return false;
  const float p1 = x1 / y1 - x1;
  const float p2 = x2 / y2 - x2;
  if (!(p1 > 0.0f && p2 > 0.0f)) return false;
  const double a = std::log(static_cast<double>(p1));
  const double b = std::log(static_cast<double>(p2));
  const double c2 = (a - b) / (static_cast<double>(x2) - static_cast<double>(x1));
  const double c1 = a + static_cast<double>(x1) * c2;
  if (!below_float_limit(c2) || !below_float_limit(c1)) return false;
  // The curve takes exp(c1 - c2 x) from x = 0 to twice the farther point
  // (for the heat-unit curves, past maturity at 1 to 2): beyond exp(80) the
  // day's arithmetic would leave the single-precision range.
  const double x_far =
      2.0 * std::max({static_cast<double>(x1), static_cast<double>(x2), 1.0});
  return c1 < 80.0 && c1 - c2 * x_far < 80.0;
}

void warn(const std::string& file, int id, const Text<4>& code, const char* what) {
  std::printf(" WARNING: %s, plant %d (%.4s): %s\n", file.c_str(), id, code.c, what);
}

// Separates the three nutrient fractions of a growing cover as the uptake
// curve needs them and fits the curve through mid-season and maturity.
// Returns false when the fractions give no curve.
bool nutrient_curve(Array2<float>& fr, int id, float& c1, float& c2) {
  const float n1 = fr(1, id);
  if (!below_float_limit(static_cast<double>(n1) - static_cast<double>(fr(2, id))) ||
      !below_float_limit(static_cast<double>(n1) - static_cast<double>(fr(3, id))))
    return false;
  if (n1 - fr(2, id) < 0.0001f) fr(2, id) = n1 - 0.0001f;
  const float n2 = fr(2, id);
  if (!below_float_limit(static_cast<double>(n2) - static_cast<double>(fr(3, id)))) return false;
  if (n2 - fr(3, id) < 0.0001f) fr(3, id) = 0.75f * fr(3, id);
  const float n3 = fr(3, id);
  const float b = n1 - n3;
  if (!(b > 0.00001f)) return false;
  if (!below_float_limit((static_cast<double>(n2) - static_cast<double>(n3)) /
                         static_cast<double>(b)))
    return false;
  const float y1 = 1.0f - (n2 - n3) / b;
  const float y2 = 1.0f - 0.00001f / b;
  if (!scurve_fits(y1, y2, 0.5f, 1.0f)) return false;
  ASCRV(y1, y2, 0.5f, 1.0f, c1, c2);
  return true;
}

void derive(const std::string& file, int id, const PlantRecord& p, float cover_c_min) {
  const float lai_hu1 = p.r2[3], lai_fr1 = p.r2[4], lai_hu2 = p.r2[5], lai_fr2 = p.r2[6];
  const float vpd_point = p.r4[3], gsi_fraction = p.r4[4];
  float co2_elevated = p.r4[6];
  const float bio_e_elevated = p.r4[7];
  const Text<4>& code = CPNM(id);

  // Leaf area development.
  if (scurve_fits(lai_fr1, lai_fr2, lai_hu1, lai_hu2)) {
    ASCRV(lai_fr1, lai_fr2, lai_hu1, lai_hu2, LEAF1(id), LEAF2(id));
  } else {
    LEAF1(id) = 0.0f;
    LEAF2(id) = 0.0f;
    warn(file, id, code,
         "the two points of the leaf area development curve give no curve; LEAF1 and LEAF2 are set "
         "to 0");
  }

  // Radiation-use efficiency against CO2.
  if (co2_elevated == 330.0f) co2_elevated = 660.0f;
  const float y1 = BIO_E(id) * 0.01f;
  const float y2 = bio_e_elevated * 0.01f;
  if (scurve_fits(y1, y2, 330.0f, co2_elevated)) {
    ASCRV(y1, y2, 330.0f, co2_elevated, WAC21(id), WAC22(id));
  } else {
    WAC21(id) = 0.0f;
    WAC22(id) = 0.0f;
    warn(file, id, code,
         "the elevated CO2 point of the radiation-use efficiency gives no curve; WAC21 and WAC22 "
         "are set to 0");
  }

  // Cover and management factor.
  if (cover_c_min < 0.0001f) cover_c_min = 0.001f;
  CVM(id) = std::log(cover_c_min);

  // Optimal nitrogen and phosphorus fractions of the biomass.
  if (!nutrient_curve(PLTNFR, id, BIO_N1(id), BIO_N2(id))) {
    BIO_N1(id) = 0.0f;
    BIO_N2(id) = 0.0f;
    warn(file, id, code,
         "the nitrogen fractions of the biomass give no uptake curve; BIO_N1 and BIO_N2 are set to "
         "0");
  }
  if (!nutrient_curve(PLTPFR, id, BIO_P1(id), BIO_P2(id))) {
    BIO_P1(id) = 0.0f;
    BIO_P2(id) = 0.0f;
    warn(file, id, code,
         "the phosphorus fractions of the biomass give no uptake curve; BIO_P1 and BIO_P2 are set "
         "to 0");
  }

  // Stomatal conductance above 1 kPa of vapour pressure deficit.
  // The slope is checked in double precision first, and only for a point
  // other than 1 kPa, so that the check itself cannot divide by zero.
  if (vpd_point != 1.0f &&
      below_float_limit((1.0 - static_cast<double>(gsi_fraction)) /
                        (static_cast<double>(vpd_point) - 1.0))) {
    VPD2(id) = (1.0f - gsi_fraction) / (vpd_point - 1.0f);
  } else {
    VPD2(id) = 0.0f;
    warn(file, id, code,
         "a vapour pressure deficit point of 1 kPa gives no stomatal response; VPD2 is set to 0");
  }
}

// Values no plant has, refused with the line of their record (the file has
// just read the fifth).  Values at or below 0 that the reader gives a meaning
// (a cover that does not grow, a default) keep it.
void check_limits(const io::InFile& f, const PlantRecord& p) {
  const int l2 = f.line_number() - 3, l3 = l2 + 1, l4 = l2 + 2, l5 = l2 + 3;
  // The land-cover classes are 1 to 7 (1-3 the legumes, 7 the trees), and 0
  // a cover of no class (open water): its roots are not bounded by the
  // plant's rooting depth, and no fixation, automatic fertilisation or
  // dormancy rule applies to it.  The growth, dormancy and harvest rules
  // know no other.  A first record that ends before the class leaves it 0,
  // as every value a short record lacks.
  if (p.idc_given) limits::require_within(f, l2 - 1, "IDC", static_cast<float>(p.idc), 0.0f, 7.0f);
  // Photosynthesis stores at most the energy of the light: 1 MJ/m2 holds
  // 1e4 MJ/ha, some 600 kg/ha of dry matter at 17 MJ/kg.
  limits::require_at_most(f, l2, "BIO_E", p.r2[0], 1000.0f);
  // The yield is part of the plant: no crop yields a hundred times its
  // above-ground biomass.
  limits::require_at_most(f, l2, "HVSTI", p.r2[1], 100.0f);
  // Heights and depths within the relief of the Earth.
  limits::require_within(f, l2, "CHTMX", p.r2[8], 0.0f, limits::kOceanDepthM);
  limits::require_at_most(f, l2, "RDMX", p.r2[9], limits::kOceanDepthM);
  const float t = limits::kEarthTemperatureC;
  limits::require_within(f, l3, "T_OPT", p.r3[0], -t, t);
  limits::require_within(f, l3, "T_BASE", p.r3[1], -t, t);
  // Mass fractions of nitrogen and phosphorus in the yield and the biomass.
  limits::require_within(f, l3, "CNYLD", p.r3[2], 0.0f, 1.0f);
  limits::require_within(f, l3, "CPYLD", p.r3[3], 0.0f, 1.0f);
  static const char* const kFractions[] = {"PLTNFR(1)", "PLTNFR(2)", "PLTNFR(3)",
                                           "PLTPFR(1)", "PLTPFR(2)", "PLTPFR(3)"};
  for (int k = 0; k < 6; ++k) limits::require_within(f, l3, kFractions[k], p.r3[4 + k], 0.0f, 1.0f);
  // A leaf conductance so small that the canopy resistance (its inverse over
  // the leaf area) leaves the single-precision range.
  if (p.r4[2] > 0.0f && p.r4[2] < 1.0e-20f)
    limits::require_within(f, l4, "GSI", p.r4[2], 1.0e-20f, limits::kFastestRate);
  limits::require_at_most(f, l4, "GSI", p.r4[2], limits::kFastestRate);
  // The conductance left at the second vapour pressure deficit is a
  // fraction of GSI.
  limits::require_within(f, l4, "fraction of GSI at the second vapour pressure deficit", p.r4[4],
                         0.0f, 1.0f);
  // The leaf area index the reader holds the maximum BLAI to.
  limits::require_within(f, l5, "BIO_LEAF", p.bio_leaf, 0.0f, 1.0f);
  limits::require_at_most(f, l5, "BM_DIEOFF", p.bm_dieoff, 1.0f);
  // Values taken as read, with no meaning below 0: a harvest index, a leaf
  // area, a heat-unit fraction, a conductance or a concentration is never
  // negative.  (The values a non-positive entry replaces by a default are
  // left to that default.)
  limits::require_not_negative(f, l2, "HVSTI", p.r2[1]);
  // Light grows biomass, it never takes it away: 0 is a cover that does not
  // grow.
  limits::require_not_negative(f, l2, "BIO_E", p.r2[0]);
  static const char* const kLeafCurve[] = {"FRGRW1", "LAIMX1", "FRGRW2", "LAIMX2", "DLAI"};
  for (int k = 0; k < 5; ++k) limits::require_not_negative(f, l2, kLeafCurve[k], p.r2[3 + k]);
  limits::require_not_negative(f, l2, "RDMX", p.r2[9]);
  // The harvest index under water stress is one of the same kind as HVSTI.
  limits::require_within(f, l4, "WSYF", p.r4[0], 0.0f, 100.0f);
  limits::require_not_negative(f, l4, "GSI", p.r4[2]);
  // Vapour pressure deficits of the air lie within a few kPa; 100 kPa is
  // the whole pressure of the atmosphere.
  limits::require_within(f, l4, "vapour pressure deficit of the second stomatal point", p.r4[3],
                         0.0f, 100.0f);
  // The decline of the radiation-use efficiency per kPa is at most the
  // efficiency's own bound.
  limits::require_within(f, l4, "WAVP", p.r4[5], 0.0f, 1000.0f);
  // A CO2 concentration in ppm: a million is pure CO2.
  limits::require_within(f, l4, "CO2HI", p.r4[6], 0.0f, 1.0e6f);
  limits::require_within(f, l4, "BIOEHI", p.r4[7], 0.0f, 1000.0f);
  limits::require_within(f, l4, "ALAI_MIN", p.r4[9], 0.0f, 10.0f);
  // Trees' biomass in t/ha: the heaviest load on a hectare.
  limits::require_within(f, l5, "BMX_TREES", p.bmx_trees, 0.0f,
                         limits::kHeaviestLoadKgHa / 1000.0f);
  // Extinction of light per unit leaf area and root fractions of the
  // biomass: factors near 1, a hundred at most.
  limits::require_at_most(f, l5, "EXT_COEF", p.ext_coef, 100.0f);
  limits::require_at_most(f, l5, "RSR1", p.rsr1, 100.0f);
  limits::require_at_most(f, l5, "RSR2", p.rsr2, 100.0f);
  limits::require_at_most(f, l4, "RSDCO_PL", p.r4[8], 1.0f);
}

}  // namespace

void READPLANT() {
  io::InFile& f = io::PLANT_DB_FILE;
  dbrec::require_open(f, kWhat, 49);
  const std::string file = dbrec::file_label(f, kWhat);
  start_database_table(Database::plant, file, CPNM.size());
  std::string line[5];
  for (;;) {
    bool complete = true;
    for (std::string& l : line) {
      if (!f.next_line(l)) {
        complete = false;
        break;
      }
    }
    if (!complete) {  // an incomplete last entry is not stored
      note_database_end(Database::plant, f.line_number(), {}, true);
      break;
    }

    // An id of 0 or less (an empty line among them) ends the table: the
    // lines after it are not read as the records of an entry.
    PlantRecord p;
    parse_first(line[0], p, f, f.line_number() - 4);
    if (p.id <= 0) {
      note_database_end(Database::plant, f.line_number() - 4, line[0], false);
      break;
    }
    parse(line, p, f);
    dbrec::check_id(f, kWhat, p.id, "CPNM", CPNM.size(), PLANT_DB_MAX);
    check_limits(f, p);
    const int id = p.id;

    if (p.bm_dieoff <= 1.0e-6f) p.bm_dieoff = 1.0f;

    CPNM(id) = p.code;
    note_database_entry(Database::plant, id, f.line_number() - 4);
    IDC(id) = p.idc;
    BIO_E(id) = p.r2[0];
    HVSTI(id) = p.r2[1];
    BLAI(id) = p.r2[2];
    DLAI(id) = p.r2[7];
    CHTMX(id) = p.r2[8];
    RDMX(id) = p.r2[9];
    T_OPT(id) = p.r3[0];
    T_BASE(id) = p.r3[1];
    CNYLD(id) = p.r3[2];
    CPYLD(id) = p.r3[3];
    for (int k = 1; k <= 3; ++k) {
      PLTNFR(k, id) = p.r3[3 + k];
      PLTPFR(k, id) = p.r3[6 + k];
    }
    WSYF(id) = p.r4[0];
    GSI(id) = p.r4[2];
    WAVP(id) = p.r4[5];
    RSDCO_PL(id) = p.r4[8];
    ALAI_MIN(id) = p.r4[9];
    BIO_LEAF(id) = p.bio_leaf;
    MAT_YRS(id) = p.mat_yrs;
    limits::require_product(f, "BMX_TREES", p.bmx_trees, 1000.0f,
                            "the biomass in kg/ha (1000 times the value in t/ha)");
    BMX_TREES(id) = p.bmx_trees * 1000.0f;
    EXT_COEF(id) = p.ext_coef;
    BM_DIEOFF(id) = p.bm_dieoff;
    RSR1(id) = p.rsr1;
    RSR2(id) = p.rsr2;

    // Defaults and limits.
    if (EXT_COEF(id) < 1.0e-6f) EXT_COEF(id) = 0.65f;
    if (RSDCO_PL(id) < 1.0e-6f) RSDCO_PL(id) = RESIDUE_DECAY_COEF;
    float cover_c_min = p.r4[1];
    if (cover_c_min <= 0.0f) cover_c_min = 0.0f;
    if (cover_c_min >= 1.0f) cover_c_min = 1.0f;
    if (BLAI(id) <= 0.0f) BLAI(id) = 0.0f;
    if (BLAI(id) >= 10.0f) BLAI(id) = 10.0f;
    if (RSR1(id) <= 0.0f) RSR1(id) = 0.4f;
    if (RSR2(id) <= 0.0f) RSR2(id) = 0.2f;

    // Open water and covers that do not grow keep their fractions as read
    // and no curve coefficients.
    if (BIO_E(id) <= 0.0f || CPNM(id) == "WATR") continue;
    derive(file, id, p, cover_c_min);
  }
  f.close();
}

}  // namespace okav
