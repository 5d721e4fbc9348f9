// One day of the septic system of HRU CUR_HRU: the effluent loaded into the
// biozone layer, the biomass that treats it and the plaque that clogs the
// layer, the decay of BOD, nitrification, denitrification and phosphorus
// sorption, failure of a clogged system and its restore, and the daily record
// of septic.out.
//
// The day's amounts are worked in double precision; the pools of the model
// state stay single precision and are rounded once where they are stored.
#include <algorithm>
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Single-precision decimals used by the reactions, widened to double.
constexpr double kPerc02 = static_cast<double>(0.2f);
constexpr double kPerc001 = static_cast<double>(0.01f);
constexpr double kMilli = static_cast<double>(0.001f);
// Sorbed phosphorus factor: the single-precision product 1.6 x 0.001.
const double kSorbFactor = static_cast<double>(1.6f * 0.001f);

double wide(float x) { return static_cast<double>(x); }
float narrow(double x) { return static_cast<float>(x); }

// pool + load, formed in double and rounded once.
void add_to(float& pool, double load) { pool = narrow(wide(pool) + load); }

// The daily record: the biozone before and after the day's loading and
// reactions.
struct DayRecord {
  double perc_vol, nh3_start, nh3_loaded, nh3_end, no3_start, no3_loaded, no3_end;
  double nitrified, denitrified, solp_start, solp_loaded, solp_end, solp_conc;
};

void write_record(int j, int bz, const DayRecord& r) {
  // One line buffer for the run: no allocation in the day loop.
  static std::string line;
  line.clear();
  io::put_i(line, j, 5);
  io::put_i(line, CUR_YEAR, 5);
  io::put_i(line, CALENDAR_DAY, 5);
  const double v[] = {wide(PRECIP_DAY),    r.perc_vol,     wide(SOL_UL(bz, j)), wide(SOL_ST(bz, j)),
                      wide(SOL_FC(bz, j)), r.nh3_start,    r.nh3_loaded,        r.nh3_end,
                      r.no3_start,         r.no3_loaded,   r.no3_end,           r.nitrified,
                      r.denitrified,       r.solp_start,   r.solp_loaded,       r.solp_end,
                      r.solp_conc};
  io::put_es_fields(line, v, 17, 15, 4);
  io::SEPTIC_OUT_FILE.write_line(line);
}

// A failing system: count the days since its effluent reached the surface
// and restore it when the failure time is up.
void failing_day(int j, int bz) {
  if (SEP_TSINCEFAIL(j) > 0) ++SEP_TSINCEFAIL(j);
  if (SEP_TSINCEFAIL(j) < ISEP_TFAIL(j)) return;
  // Restored: a clean biozone with its soil's own saturation and field
  // capacity. The fresh organic nitrogen and the last day's growth stay.
  ISEP_OPT(j) = 1;
  SOL_UL(bz, j) = BZ_THK(j) * (SOL_POR(bz, j) - SOL_WP(bz, j));
  SOL_FC(bz, j) = BZ_THK(j) * (SOL_UP(bz, j) - SOL_WP(bz, j));
  SOL_NH3(bz, j) = 0.0f;
  SOL_NO3(bz, j) = 0.0f;
  SOL_ORGN(bz, j) = 0.0f;
  SOL_ORGP(bz, j) = 0.0f;
  SOL_FOP(bz, j) = 0.0f;
  SOL_SOLP(bz, j) = 0.0f;
  SOL_ACTP(bz, j) = 0.0f;
  BIOM(j) = 0.0f;
  PLQM(j) = 0.0f;
  BIO_BOD(j) = 0.0f;
  SEP_TSINCEFAIL(j) = 0;
}

}  // namespace

void BIOZONE() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const int t = ISEP_TYP(j);
  const int bz = I_SEP(j);

  // Day values; a volume in m3 is a depth in mm times an area in ha times 10.
  const double area = wide(HRU_HA(j));
  const double bz_vol = wide(BZ_THK(j)) * area * 10.0;
  const double temp_factor = wide(std::pow(BACT_TEMP_ADJ, SOL_TMP(bz, j) - 20.0f));
  // The layer's water already holds today's effluent; the effluent counts
  // once more in the water the biozone handles.
  const double water_vol = wide(SOL_ST(bz, j) + SOL_PRK(bz - 1, j) + QSTEMM(j)) * area * 10.0;
  const double effluent_vol = wide(QSTEMM(j)) * area * 10.0;
  const double perc_vol = wide(BZ_PERC(j)) * area * 10.0;
  constexpr double humus_fraction = 0.5;
  // A biozone without water has no concentrations: nothing in it is carried
  // down, kept as BOD or brought to a sorption equilibrium.
  const bool has_water = water_vol > 0.0;

  DayRecord rec{};
  rec.perc_vol = perc_vol;
  rec.nh3_start = wide(SOL_NH3(bz, j));
  rec.no3_start = wide(SOL_NO3(bz, j));
  rec.solp_start = wide(SOL_SOLP(bz, j));

  if (ISEP_OPT(j) == 2) {
    failing_day(j, bz);
    return;
  }

  // Effluent loads (kg/ha) from the septic type's concentrations (mg/L).
  const double load_factor = effluent_vol / area / 1000.0;
  const double no3_conc = wide(SPTNO3CONCS(t) + SPTNO2CONCS(t));
  const double nh4_conc = wide(SPTNH4CONCS(t));
  const double orgn_conc = wide(SPTORGNCONCS(t));
  const double orgp_conc = wide(SPTORGPS(t));
  const double minp_conc = wide(SPTMINPS(t));
  const double bod_conc_in = wide(SPTBODCONCS(t));
  add_to(SOL_NO3(bz, j), load_factor * no3_conc);
  add_to(SOL_NH3(bz, j), load_factor * nh4_conc);
  add_to(SOL_ORGN(bz, j), load_factor * orgn_conc * humus_fraction);
  add_to(SOL_FON(bz, j), load_factor * orgn_conc * (1.0 - humus_fraction));
  add_to(SOL_ORGP(bz, j), load_factor * orgp_conc * humus_fraction);
  add_to(SOL_FOP(bz, j), load_factor * orgp_conc * (1.0 - humus_fraction));
  if (CARBON_OPTION == 2) {
    // Soil carbon model 2 keeps its organic nitrogen in pools of its own and
    // rewrites the stable and fresh pools from them: the effluent's organic
    // nitrogen joins the passive humus and the metabolic litter they mirror.
    add_to(SOL_HPN(bz, j), load_factor * orgn_conc * humus_fraction);
    add_to(SOL_LMN(bz, j), load_factor * orgn_conc * (1.0 - humus_fraction));
  }
  add_to(SOL_SOLP(bz, j), load_factor * minp_conc);
  add_to(BIO_BOD(j), load_factor * bod_conc_in);

  // BOD concentration of the day's water (mg/L).
  const double bod_conc = has_water ? wide(BIO_BOD(j)) * area / water_vol * 1000.0 : 0.0;

  // Field capacity grows with the new biomass; saturation shrinks with plaque.
  const float gap = SOL_UL(bz, j) - SOL_FC(bz, j);
  const float fc_growth =
      COEFF_FC1(j) * std::pow(gap, COEFF_FC2(j)) * RBIOM(j) / (BIO_BD(j) * 10.0f);
  SOL_FC(bz, j) = SOL_FC(bz, j) + fc_growth;
  SOL_UL(bz, j) = SOL_POR(bz, j) * BZ_THK(j) - PLQM(j) / (BIO_BD(j) * 10.0f);

  // A biozone whose saturation no longer exceeds its field capacity is
  // clogged: the system fails (the rest of the day still runs).
  if (!(SOL_UL(bz, j) > SOL_FC(bz, j))) {
    SOL_UL(bz, j) = SOL_FC(bz, j);
    ISEP_OPT(j) = 2;
    if (FAILYR(j) == 0.0f)
      FAILYR(j) = static_cast<float>(CALENDAR_DAY) / 365.0f + static_cast<float>(YEAR_INDEX) - 1.0f;
  }

  // Respiration, mortality and sloughing of the biomass (kg/ha).
  const double resp = temp_factor * wide(COEFF_RSP(j)) * wide(BIOM(j));
  const double mort = temp_factor * wide(COEFF_MRT(j)) * wide(BIOM(j));
  const double slough = wide(COEFF_SLG1(j) * std::pow(BZ_PERC(j), COEFF_SLG2(j)) * BIOM(j));

  // Plaque: dead biomass not sloughed off and the effluent solids kept.
  double plq_inc = (mort - slough) +
                   wide(COEFF_PLQ(j)) * effluent_vol * wide(SPTTSSCONCS(t)) / (1000.0 * area);
  if (plq_inc < 0.0) plq_inc = 0.0;
  add_to(PLQM(j), plq_inc);

  rec.nh3_loaded = wide(SOL_NH3(bz, j));
  rec.no3_loaded = wide(SOL_NO3(bz, j));
  rec.solp_loaded = wide(SOL_SOLP(bz, j));

  // Every reaction rate follows the live biomass per m3 of pore space.
  const double density = wide(BIOM(j)) * area / (bz_vol * wide(SOL_POR(bz, j)));

  // BOD decay; the layer keeps the BOD of its stored water only.
  const double k_bod = std::clamp(wide(COEFF_BOD_DC(j)) * density, 0.0, 4.0);
  const double bod_conc_out = bod_conc - bod_conc * (1.0 - std::exp(-k_bod));
  BIO_BOD(j) = narrow(bod_conc_out * wide(10.0f * SOL_ST(bz, j)) / 1000.0);

  // Nitrification.
  const double k_nitr = std::max(wide(COEFF_NITR(j)) * density, 0.0);
  const double nitrified = wide(SOL_NH3(bz, j)) * (1.0 - std::exp(-k_nitr));
  add_to(SOL_NH3(bz, j), -nitrified);
  add_to(SOL_NO3(bz, j), nitrified);

  // Ammonium carried down with the percolation, at most half the layer's.
  // From the deepest layer of the profile nothing is carried: it stays.
  const bool has_layer_below = bz < nly;
  if (has_water && has_layer_below) {
    double nh3_perc = kPerc02 * perc_vol / water_vol * wide(SOL_NH3(bz, j));
    nh3_perc = std::min(nh3_perc, wide(0.5f * SOL_NH3(bz, j)));
    add_to(SOL_NH3(bz, j), -nh3_perc);
    add_to(SOL_NH3(bz + 1, j), nh3_perc);
  }

  // Denitrification.
  const double k_denitr = std::max(wide(COEFF_DENITR(j)) * density, 0.0);
  const double denitrified = wide(SOL_NO3(bz, j)) * (1.0 - std::exp(-k_denitr));
  add_to(SOL_NO3(bz, j), -denitrified);

  // Phosphorus sorption: when the soil from the top of the biozone to the
  // bottom of the profile can hold more than the soluble phosphorus present,
  // the soluble phosphorus falls to its equilibrium (never below 0), the
  // rest becoming active phosphorus.  The move is booked with the day's
  // other labile-to-active moves, so the records show the net flow between
  // the two pools (the mineral phosphorus equilibrium moves much of it back
  // the next day).
  if (has_water) {
    const double soil_vol = wide(SOL_Z(nly, j) - BZ_Z(j)) * area * 10.0;
    const double conc = wide(SOL_SOLP(bz, j)) * area / water_vol * 1000.0;
    const double sorbed = std::min(wide(COEFF_PDISTRB(j)) * conc, wide(COEFF_PSORPMAX(j)));
    const double p_sorb = kSorbFactor * sorbed * soil_vol * wide(1.0f - SOL_POR(bz, j));
    if (wide(SOL_SOLP(bz, j)) * area < p_sorb) {
      const float total = SOL_SOLP(bz, j) + SOL_ACTP(bz, j);
      double eq = wide(COEFF_SOLPSLP(j)) * wide(total) + wide(COEFF_SOLPINTC(j));
      if (eq > wide(SOL_SOLP(bz, j))) eq = wide(SOL_SOLP(bz, j));
      if (eq < 0.0) eq = 0.0;
      const float solp_before = SOL_SOLP(bz, j);
      SOL_ACTP(bz, j) = narrow(wide(SOL_ACTP(bz, j) + SOL_SOLP(bz, j)) - eq);
      SOL_SOLP(bz, j) = narrow(eq);
      if (SKIP_YEARS < YEAR_INDEX) {
        const float sorbed_p = solp_before - SOL_SOLP(bz, j);
        WSHD_ACT_SOL_P_FLOW += sorbed_p * HRU_DAFR(j);
        LAB_TO_ACT_P_DAY += sorbed_p;
      }
    }
  }

  // Soluble phosphorus carried down with the percolation.
  rec.solp_conc = has_water ? wide(SOL_SOLP(bz, j)) * area / water_vol * 1000.0 : 0.0;
  PERCP(j) = has_layer_below ? narrow(kPerc001 * rec.solp_conc * perc_vol / area * kMilli) : 0.0f;
  // The percolation carries at most the soluble phosphorus the biozone
  // holds: a day whose percolation is many times the biozone's water (an
  // effluent flow of 0 leaves little water) would otherwise leave it
  // negative.
  PERCP(j) = std::clamp(PERCP(j), 0.0f, std::max(SOL_SOLP(bz, j), 0.0f));
  SOL_SOLP(bz, j) = SOL_SOLP(bz, j) - PERCP(j);
  if (has_layer_below) SOL_SOLP(bz + 1, j) = SOL_SOLP(bz + 1, j) + PERCP(j);

  rec.nh3_end = wide(SOL_NH3(bz, j));
  rec.no3_end = wide(SOL_NO3(bz, j));
  rec.solp_end = wide(SOL_SOLP(bz, j));
  rec.nitrified = nitrified;
  rec.denitrified = denitrified;

  // Biomass growth from the BOD consumed today, less the day's losses; the
  // stored growth is never below 1e-6 kg/ha.
  RBIOM(j) = narrow(temp_factor * wide(COEFF_BOD_CONV(j)) *
                        (effluent_vol * bod_conc_in - perc_vol * bod_conc_out) / (1000.0 * area) -
                    (resp + mort + slough));
  RBIOM(j) = std::max(1e-6f, RBIOM(j));
  BIOM(j) = BIOM(j) + RBIOM(j);

  // Totals, the day's record and the run totals of the loads leave out the
  // warm-up years, whose loads are not averaged over the printed years.
  if (SKIP_YEARS < YEAR_INDEX) {
    const double w = wide(HRU_DAFR(j));
    add_to(WSHD_NH3_NITRIF, nitrified * w);
    add_to(WSHD_DENITRIF, denitrified * w);
    WSHD_P_LEACHED = WSHD_P_LEACHED + PERCP(j) * HRU_DAFR(j);
    add_to(DENITRIF_DAY, denitrified);

    write_record(j, bz, rec);

    add_to(WSHD_SEPTIC_NO3, load_factor * no3_conc * w);
    add_to(WSHD_SEPTIC_NH4, load_factor * nh4_conc * w);
    add_to(WSHD_SEPTIC_ORGN, load_factor * orgn_conc * humus_fraction * w);
    add_to(WSHD_SEPTIC_FRESH_ORGN, load_factor * orgn_conc * (1.0 - humus_fraction) * w);
    add_to(WSHD_SEPTIC_ORGP, load_factor * orgp_conc * humus_fraction * w);
    add_to(WSHD_SEPTIC_FRESH_ORGP, load_factor * orgp_conc * (1.0 - humus_fraction) * w);
    add_to(WSHD_SEPTIC_SOLP, load_factor * minp_conc * w);
    add_to(WSHD_SEPTIC_BOD, load_factor * bod_conc_in * w);
    WSHD_SEPTIC_INFLOW = WSHD_SEPTIC_INFLOW + QSTEMM(j) * HRU_DAFR(j);
  }
}

}  // namespace okav
