// The dispatcher of an HRU's management schedule: carries out the operation
// at the HRU's schedule pointer by its code, writes its line to the
// management log and moves the pointer on.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/management/mgt_log.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The line being built; kept between calls so that writing a line
// allocates nothing once it has grown to its length.
std::string& log_line() {
  static std::string line;
  return line;
}

bool log_on() { return MGT_OUTPUT_FLAG == 1; }

void write_log() { io::MGT_OUT_FILE.write_line(log_line()); }

// Crop code of the HRU's plant for the log; blank for an HRU that was never
// given a plant.
std::string_view crop_code(int j) {
  const int p = IDPLT(j);
  if (p < 1 || p > CPNM.size()) return "    ";
  return CPNM(p).view();
}

// A source number held as a real, truncated toward zero.
int whole_number(float v) { return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f)); }

// The calls of the acting routines, each visible to the tests' probe.
void act(const char* name, void (*routine)()) {
  if (management_step(name)) routine();
}

// --- Code 1: planting -------------------------------------------------------

void plant(int j, int k) {
  IGRO(j) = 1;
  OP_LAI_INIT = MGT5OP(k, j);
  OP_BIO_INIT = MGT6OP(k, j);
  HI_TARG(j) = MGT7OP(k, j);
  // A target of 0 or below is none; a negative one is held as 0, so that its
  // kilograms per hectare stay within the reals however large it is written.
  BIO_TARG(j) = MGT8OP(k, j) > 0.0f ? MGT8OP(k, j) * 1000.0f : 0.0f;
  OP_CN2 = MGT9OP(k, j);
  CURYR_MAT(j) = MGT3IOP(k, j);
  if (CURYR_MAT(j) == 0) IGROTREE(j) = 1;
  IDPLT(j) = MGT1IOP(k, j);
  // Heat units below 700 are taken as 1700, in the schedule too, so the
  // next turn of the rotation reads 1700.
  if (MGT4OP(k, j) < 700.0f) MGT4OP(k, j) = 1700.0f;
  PHU_PLT(j) = MGT4OP(k, j);
  act("PLANTOP", PLANTOP);
  if (log_on()) {
    mgt_log_begin(log_line(), j, crop_code(j), " PLANT");
    write_log();
  }
}

// --- Codes 2, 10, 13: water ---------------------------------------------------

void irrigate(int j, int k) {
  IRR_SC(j) = MGT2IOP(k, j);
  IRR_NO(j) = whole_number(MGT10IOP(k, j));
  IRRAMT(j) = MGT4OP(k, j);
  IRREFM(j) = MGT6OP(k, j);
  IRRSQ(j) = MGT7OP(k, j);
  IRR_FLAG(j) = 1;
  if (IRREFM(j) < 1e-6f) IRREFM(j) = 1.0f;
  if (IRR_NO(j) <= 0) IRR_NO(j) = HRU_SUB(j);
  // Water from a reach or a reservoir is taken when that object is routed.
  if (IRR_SC(j) > 2) act("IRRSUB", IRRSUB);
  if (log_on()) {
    std::string& line = log_line();
    mgt_log_begin(line, j, "", "IRRIGATE");
    mgt_log_slot(line, 2, IRRAMT(j));
    mgt_log_slot(line, 10, IRRSC(j));
    mgt_log_slot(line, 11, IRRNO(j));
    write_log();
  }
}

void auto_irrigation_settings(int j, int k) {
  WSTRS_ID(j) = MGT1IOP(k, j);
  AUTO_WSTR(j) = MGT4OP(k, j);
  IRR_EFF(j) = MGT5OP(k, j);
  IRR_MX(j) = MGT6OP(k, j);
  IRR_ASQ(j) = MGT7OP(k, j);
  IRR_SCA(j) = MGT2IOP(k, j);
  IRR_NOA(j) = whole_number(MGT10IOP(k, j));
  if (IRR_NOA(j) <= 0) IRR_NOA(j) = HRU_SUB(j);
  if (WSTRS_ID(j) <= 0) WSTRS_ID(j) = 1;
  // An efficiency above 1, or none, is taken as 1.
  if (IRR_EFF(j) > 1.0f) IRR_EFF(j) = 0.0f;
  if (IRR_EFF(j) == 0.0f) IRR_EFF(j) = 1.0f;
  if (IRR_MX(j) < 1e-6f) IRR_MX(j) = 25.4f;
  if (IRR_SCA(j) <= 0) IRR_SCA(j) = IRRSC(j);
  IRRA_FLAG(j) = 1;
}

void release_or_impound(int j, int k) {
  IMP_TRIG(j) = MGT1IOP(k, j);
  if (log_on()) {
    mgt_log_begin(log_line(), j, "", "RELEASE/IMPOUND");
    write_log();
  }
}

// --- Codes 3, 11, 14: fertiliser ----------------------------------------------

void fertilise(int j, int k) {
  OP_FERT_ID = MGT1IOP(k, j);
  OP_FERT_KG = MGT4OP(k, j);
  OP_FERT_SURFACE = MGT5OP(k, j);
  if (OP_FERT_SURFACE <= 1e-6f) OP_FERT_SURFACE = 0.2f;
  // More than the whole application in the surface layer would take a
  // negative amount out of the layer below it.
  if (OP_FERT_SURFACE > 1.0f) OP_FERT_SURFACE = 1.0f;
  act("FERT", FERT);
  if (log_on()) {
    std::string& line = log_line();
    const int f = OP_FERT_ID;
    const std::string_view name = (f >= 1 && f <= FERTNM.size()) ? FERTNM(f).view() : "";
    mgt_log_begin(line, j, name, "   FERT");
    mgt_log_slot(line, 3, OP_FERT_KG);
    mgt_log_slot(line, 5, FERT_NO3_APP);
    mgt_log_slot(line, 6, FERT_NH3_APP);
    mgt_log_slot(line, 7, FERT_ORGN_APP);
    mgt_log_slot(line, 8, FERT_MINP_APP);
    mgt_log_slot(line, 9, FERT_ORGP_APP);
    write_log();
  }
}

void auto_fertilisation_settings(int j, int k) {
  IAFRTTYP(j) = MGT1IOP(k, j);
  NSTRESS(j) = MGT2IOP(k, j);
  AUTO_NSTRS(j) = MGT4OP(k, j);
  AUTO_NAPP(j) = MGT5OP(k, j);
  if (AUTO_NAPP(j) < 1e-6f) AUTO_NAPP(j) = 250.0f;
  AUTO_NYR(j) = MGT6OP(k, j);
  if (AUTO_NYR(j) < 1e-6f) AUTO_NYR(j) = 350.0f;
  AUTO_EFF(j) = MGT7OP(k, j);
  if (AUTO_EFF(j) <= 0.0f) AUTO_EFF(j) = 1.3f;
  AFRT_SURFACE(j) = MGT8OP(k, j);
  if (AFRT_SURFACE(j) <= 1e-6f) AFRT_SURFACE(j) = 0.8f;
  // Nitrogen expected to leave with the yield of the HRU's land cover; an
  // HRU without one keeps its estimate.
  const int p = IDPLT(j);
  if (p >= 1 && p <= CNYLD.ubound(1)) {
    const float scale = HVSTI(p) < 1.0f ? 350.0f : 1000.0f;
    TNYLDA(j) = scale * CNYLD(p) * BIO_E(p);
  }
}

void continuous_fertiliser_settings(int j, int k) {
  FERT_DAYS(j) = MGT1IOP(k, j);
  CFRT_ID(j) = static_cast<float>(MGT2IOP(k, j));
  IFRT_FREQ(j) = MGT3IOP(k, j);
  CFRT_KG(j) = MGT4OP(k, j);
  ICFRT(j) = 1;
  NDCFRT(j) = 1;
  IDAY_FERT(j) = IFRT_FREQ(j);
}

// --- Codes 4, 15: pesticide ---------------------------------------------------

void spray(int j, int k) {
  HRUPEST(j) = 1;
  OP_PEST_ID = MGT1IOP(k, j);
  OP_PEST_KG = MGT4OP(k, j);
  OP_PEST_DEPTH = MGT5OP(k, j);
  act("APPLY", APPLY);
  if (log_on()) {
    std::string& line = log_line();
    const int p = OP_PEST_ID;
    const std::string_view name = (p >= 1 && p <= PNAME.size()) ? PNAME(p).view() : "";
    mgt_log_begin(line, j, name, "   PEST");
    mgt_log_slot(line, 3, OP_PEST_KG);
    write_log();
  }
}

void continuous_pesticide_settings(int j, int k) {
  CPST_ID(j) = static_cast<float>(MGT1IOP(k, j));
  PEST_DAYS(j) = MGT2IOP(k, j);
  IPST_FREQ(j) = MGT3IOP(k, j);
  CPST_KG(j) = MGT4OP(k, j);
  ICPST(j) = 1;
  NDCPST(j) = 0;
  IDAY_PEST(j) = IPST_FREQ(j);
}

// --- Codes 5, 7, 8, 16: harvest, kill, burn ------------------------------------

// The yield and the season's stress sums behind the common columns.
void harvest_slots(std::string& line, int j) {
  mgt_log_slot(line, 1, YIELD_DAY);
  mgt_log_slot(line, 5, STRSN_SUM(j));
  mgt_log_slot(line, 6, STRSP_SUM(j));
  mgt_log_slot(line, 7, STRSTMP_SUM(j));
  mgt_log_slot(line, 8, STRSW_SUM(j));
  mgt_log_slot(line, 9, STRSA_SUM(j));
}

// Columns 89-98 of a log line: the plant biomass.
void put_biomass(std::string& line, float biomass) {
  std::string field;
  io::put_f(field, biomass, 10, 2);
  line.replace(88, 10, field);
}

void harvest_and_kill(int j, int k) {
  OP_CN2 = MGT4OP(k, j);
  OP_HI_OVERRIDE = MGT5OP(k, j);
  OP_HK_HI_OVERRIDE = MGT6OP(k, j);
  const float biomass_before = BIO_MS(j);
  act("HARVKILLOP", HARVKILLOP);
  if (log_on()) {
    std::string& line = log_line();
    mgt_log_begin(line, j, crop_code(j), "HARV/KILL");
    put_biomass(line, biomass_before);
    harvest_slots(line, j);
    write_log();
  }
  PHUBASE(j) = 0.0f;
  PHUACC(j) = 0.0f;
}

void harvest_only(int j, int k) {
  const int kind = MGT2IOP(k, j);
  OP_HI_OVERRIDE = MGT5OP(k, j);
  OP_HARV_EFF = MGT4OP(k, j);
  if (OP_HARV_EFF <= 0.0f) OP_HARV_EFF = 1.0f;
  if (kind != 0) {
    act("HARVGRAINOP", HARVGRAINOP);
  } else {
    act("HARVESTOP", HARVESTOP);
  }
  if (log_on()) {
    std::string& line = log_line();
    mgt_log_begin(line, j, crop_code(j), "HARVEST ONLY");
    harvest_slots(line, j);
    write_log();
  }
}

void kill(int j) {
  act("KILLOP", KILLOP);
  if (log_on()) {
    mgt_log_begin(log_line(), j, "         ", "    KILL");
    write_log();
  }
  PHUBASE(j) = 0.0f;
  PHUACC(j) = 0.0f;
}

void burn(int j, int k) {
  // The share of each burnt pool that remains: a share outside 0..1 would
  // make pools negative or grow them out of nothing.
  OP_BURN_FRAC = std::clamp(MGT4OP(k, j), 0.0f, 1.0f);
  act("BURNOP", BURNOP);
  if (log_on()) {
    mgt_log_begin(log_line(), j, "         ", "      BURN");
    write_log();
  }
}

// --- Codes 6, 9, 12: tillage, grazing, street sweeping ------------------------

void till(int j, int k) {
  OP_TILL_ID = MGT1IOP(k, j);
  OP_CN2 = MGT4OP(k, j);
  if (management_step("NEWTILLMIX")) NEWTILLMIX(j, 0.0f);
  if (log_on()) {
    std::string& line = log_line();
    const int t = OP_TILL_ID;
    const bool known = t >= 1 && t <= TILLNM.size();
    mgt_log_begin(line, j, known ? TILLNM(t).view() : "", "TILLAGE");
    mgt_log_slot(line, 4, known && t <= EFFMIX.ubound(1) ? EFFMIX(t) : 0.0f);
    write_log();
  }
}

void graze(int j, int k) {
  MANURE_ID(j) = MGT2IOP(k, j);
  GRZ_DAYS(j) = MGT1IOP(k, j);
  BIO_EAT(j) = MGT4OP(k, j);
  BIO_TRMP(j) = MGT5OP(k, j);
  MANURE_KG(j) = MGT6OP(k, j);
  NDEAT(j) = 0;
  IGRZ(j) = 1;
  if (MANURE_KG(j) <= 0.0f) MANURE_KG(j) = 0.95f * MGT4OP(k, j);
  act("GRAZE", GRAZE);
  if (log_on()) {
    std::string& line = log_line();
    mgt_log_begin(line, j, "", "   GRAZE");
    mgt_log_slot(line, 3, MANURE_KG(j));
    write_log();
  }
}

void street_sweep(int j, int k) {
  OP_SWEEP_EFF = MGT4OP(k, j);
  OP_SWEEP_FRAC = MGT5OP(k, j);
  if (log_on()) {
    mgt_log_begin(log_line(), j, "", "STREET SWEEP");
    write_log();
  }
}

}  // namespace

void SCHED_MGT() {
  const int j = CUR_HRU;
  const int k = NOP(j);
  switch (MGTOP(k, j)) {
    case 1: plant(j, k); break;
    case 2: irrigate(j, k); break;
    case 3: fertilise(j, k); break;
    case 4: spray(j, k); break;
    case 5: harvest_and_kill(j, k); break;
    case 6: till(j, k); break;
    case 7: harvest_only(j, k); break;
    case 8: kill(j); break;
    case 9: graze(j, k); break;
    case 10: auto_irrigation_settings(j, k); break;
    case 11: auto_fertilisation_settings(j, k); break;
    case 12: street_sweep(j, k); break;
    case 13: release_or_impound(j, k); break;
    case 14: continuous_fertiliser_settings(j, k); break;
    case 15: continuous_pesticide_settings(j, k); break;
    case 16: burn(j, k); break;
    // The year separator stops the schedule until the year closes; the
    // pointer stays on it.
    case MGT_YEAR_SEPARATOR_OP: YR_SKIP(j) = 1; break;
    // Any other code is no operation.
    default: break;
  }
  if (MGTOP(NOP(j), j) != MGT_YEAR_SEPARATOR_OP) NOP(j) += 1;
  if (NOP(j) > NOPMX(j)) NOP(j) = 1;
}

}  // namespace okav
