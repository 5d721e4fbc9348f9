// Conservation practices of HRU CUR_HRU dated today.  Each practice of the
// HRU's scheduled-practice list comes into force once, on its day and year:
// it sets the coefficients and switches that the daily processes read from
// then on.  A practice that gives no curve number, practice factor, slope
// length, drain time or waterway size (0 or blank) leaves that value as it
// was.
#include <cmath>

#include "base/float_math.hpp"
#include "input/initial_state.hpp"
#include "land/hru_day.hpp"
#include "land/practices/practices.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// A curve number the practice gives: 0 or blank gives none.  The reader
// refuses curve numbers of 100 or more.
void set_curve_number(float cn, int h) {
  if (cn > 0.0f) CURNO(cn, h);
}

// Replaces the HRU's own support practice factor in the erosion multiplier
// by the practice's.  A practice without a factor, or an HRU whose own factor
// is 0 (the multiplier then holds nothing to replace), leaves it as it is.
void replace_practice_factor(float p, int h) {
  if (p > 0.0f && USLE_P(h) > 0.0f) USLE_MULT(h) = USLE_MULT(h) * p / USLE_P(h);
}

void terrace(int e, int h) {
  if (TERR_SL(e, h) > 0.0f) {
    const float slope = HRU_SLP(h);
    const float m = 0.6f * (1.0f - std::exp(-35.835f * slope));
    const float s = std::sin(atan_f(slope));
    USLE_LS(h) = std::pow(TERR_SL(e, h) / 22.128f, m) * (65.41f * s * s + 4.56f * s + 0.065f);
  }
  // The multiplier is rebuilt from its factors, so earlier contouring or
  // strip cropping drop out of it; without a terrace factor the HRU's own
  // support practice factor stands.
  const float p = TERR_P(e, h) > 0.0f ? TERR_P(e, h) : USLE_P(h);
  USLE_MULT(h) = SOL_ROCK(1, h) * USLE_K(h) * p * USLE_LS(h) * 11.8f;
  if (TERR_CN(e, h) > 1.0e-6f) CURNO(TERR_CN(e, h), h);
}

void tile_drain(int e, int h) {
  DDRAIN(h) = DRAIN_D(e, h);
  if (DRAIN_T(e, h) > 0.0f) TDRAIN(h) = DRAIN_T(e, h);
  GDRAIN(h) = DRAIN_G(e, h);
  DEP_IMP(h) = DRAIN_IDEP(e, h);
  // The drains lie in the first layer whose bottom is deeper than they are;
  // drains below the profile keep the layer they had.
  if (DDRAIN(h) > 0.0f) {
    for (int l = 1; l <= SOL_NLY(h); ++l) {
      if (DDRAIN(h) < SOL_Z(l, h)) {
        LDRAIN(h) = l;
        break;
      }
    }
  } else {
    LDRAIN(h) = 0;
  }
  if (LDRAIN(h) > 0 && GDRAIN(h) > 0.01f)
    TILE_TTIME(h) = 1.0f - std::exp(-24.0f / GDRAIN(h));
  else
    TILE_TTIME(h) = 0.0f;
}

void contour(int e, int h) {
  replace_practice_factor(CONT_P(e, h), h);
  set_curve_number(CONT_CN(e, h), h);
}

void filter_strip(int e, int h) {
  VFSI(h) = FILTER_I(e, h);
  VFSRATIO(h) = FILTER_RATIO(e, h);
  VFSCON(h) = FILTER_CON(e, h);
  VFSCH(h) = FILTER_CH(e, h);
  if (VFSRATIO(h) <= 0.0f) VFSRATIO(h) = 0.0f;
  if (VFSRATIO(h) > 300.0f) VFSRATIO(h) = 300.0f;
  if (VFSCON(h) <= 0.0f) VFSCON(h) = 0.5f;
  if (VFSCON(h) <= 0.1f) VFSCON(h) = 0.1f;
  if (VFSCON(h) > 0.95f) VFSCON(h) = 0.95f;
  if (VFSCH(h) <= 0.0f) VFSCH(h) = 0.0f;
  if (VFSCH(h) > 0.95f) VFSCH(h) = 0.95f;
}

void strip_cropping(int e, int h) {
  set_curve_number(STRIP_CN(e, h), h);
  replace_practice_factor(STRIP_P(e, h), h);
  // The overland flow time of the strip-cropped field replaces the one of
  // start-up; T_OV itself stays, so each strip cropping adds its own time
  // less the start-up one.  Without a roughness there is no new time.
  if (STRIP_N(e, h) > 0.0f) {
    const float t = 0.0556f * std::pow(SLSUBBSN(h) * STRIP_N(e, h), 0.6f) / std::pow(HRU_SLP(h), 0.3f);
    TCONC(h) = TCONC(h) + t - T_OV(h);
  }
}

void grassed_waterway(int e, int h) {
  GRWAT_I(h) = GWATI(e, h);
  GRWAT_N(h) = GWATN(e, h);
  GRWAT_SPCON(h) = GWATSPCON(e, h);
  if (GWATD(e, h) > 0.0f) GRWAT_D(h) = GWATD(e, h);
  if (GWATW(e, h) > 0.0f) GRWAT_W(h) = GWATW(e, h);
  GRWAT_L(h) = GWATL(e, h);
  GRWAT_S(h) = GWATS(e, h);
  // Time of concentration through the waterway: channel time plus the
  // overland time.  A waterway without slope or an HRU without area has
  // none (0), and the waterway process does not act on it.
  if (GRWAT_S(h) > 0.0f && HRU_KM(h) > 0.0f) {
    const float t_ch = 0.62f * GRWAT_L(h) * std::pow(GRWAT_N(h), 0.6f) /
                       (std::pow(HRU_KM(h), 0.125f) * std::pow(GRWAT_S(h), 0.375f));
    TC_GWAT(h) = t_ch + T_OV(h);
  } else {
    TC_GWAT(h) = 0.0f;
  }
  // Side slopes 8:1; a waterway too deep for its width is made 3/64 of the
  // width deep, which leaves a bottom a quarter of the width.
  if (GRWAT_W(h) - 2.0f * GRWAT_D(h) * 8.0f <= 0.0f) GRWAT_D(h) = 0.046875f * GRWAT_W(h);
  if (GRWAT_W(h) > 0.0f && GRWAT_D(h) > 0.0f) {
    TTCOEF_WWAY();
  } else {
    // A waterway of no size cannot carry flow: it is not put in place.
    GRWAT_I(h) = 0.0f;
    for (int k = 1; k <= WAT_PHI.extent(1); ++k) WAT_PHI(k, h) = 0.0f;
  }
}

void plant_update(int e, int h) {
  // The reader checks that the number names an entry of the plant database.
  const int p = static_cast<int>(CROPNO_UPD(e, h));
  if (p < 1 || p > BLAI.ubound(1) || p > HVSTI.ubound(1)) return;
  BLAI(p) = LAIMX_UPD(e, h);
  HVSTI(p) = HI_UPD(e, h);
}

void residue_management(int e, int h) {
  MIN_RES(h) = SO_RES_FLAG(e, h) == 1 ? SO_RES(e, h) : 0.0f;
}

void fixed_bmp(int e, int h) {
  if (RO_BMP_FLAG(e, h) == 1) {
    BMP_FLAG(h) = 1.0f;
    BMP_SED(h) = RO_BMP_SED(e, h);
    BMP_PP(h) = RO_BMP_PP(e, h);
    BMP_SP(h) = RO_BMP_SP(e, h);
    BMP_PN(h) = RO_BMP_PN(e, h);
    BMP_SN(h) = RO_BMP_SN(e, h);
    BMP_BAC(h) = RO_BMP_BAC(e, h);
  } else {
    BMP_FLAG(h) = 0.0f;
    BMP_SED(h) = 0.0f;
    BMP_PP(h) = 0.0f;
    BMP_SP(h) = 0.0f;
    BMP_PN(h) = 0.0f;
    BMP_SN(h) = 0.0f;
    BMP_BAC(h) = 0.0f;
  }
}

// Whether HRU h's practice at the pointer is dated today.
bool practice_due(int h, int slots) {
  const int e = IOPER(h);
  return e >= 1 && e <= slots && IOPDAY(e, h) == CALENDAR_DAY && IOPYR(e, h) == CUR_YEAR;
}

// The practices of HRU h dated today, from the pointer on.
[[gnu::noinline]] void apply_due_practices(int h, int slots) {
  while (IOPER(h) >= 1 && IOPER(h) <= slots) {
    const int e = IOPER(h);
    if (IOPDAY(e, h) != CALENDAR_DAY || IOPYR(e, h) != CUR_YEAR) return;
    OPS_INDEX = e;
    switch (MGT_OPS(e, h)) {
      case 1: terrace(e, h); break;
      case 2: tile_drain(e, h); break;
      case 3: contour(e, h); break;
      case 4: filter_strip(e, h); break;
      case 5: strip_cropping(e, h); break;
      case 6: set_curve_number(FIRE_CN(e, h), h); break;
      case 7: grassed_waterway(e, h); break;
      case 8: plant_update(e, h); break;
      case 9: residue_management(e, h); break;
      case 10: fixed_bmp(e, h); break;
      default: break;  // not a practice code: passed over
    }
    IOPER(h) = e + 1;
  }
}

}  // namespace

void SCHEDULE_OPS() {
  const int h = CUR_HRU;
  // Only the practice at the pointer is tested: the list is walked in file
  // order and never searched.  A practice whose date passes without it being
  // applied (dated before the run's first day, out of order, or on a day the
  // HRU is open water) therefore stays at the pointer and holds back every
  // later practice of the HRU for the rest of the run.  A day with no
  // practice due ends with the test.
  const int slots = IOPDAY.length(h);
  if (practice_due(h, slots)) apply_due_practices(h, slots);
}

}  // namespace okav
