// Set-up of the urban structural BMPs of the subbasin being read
// (DAY_OF_YEAR), run by READPND with sub-daily channel routing once the
// subbasin's BMP files are read: defaults and sizes of the detention pond's
// stages, defaults and bounds of the wet pond, the shares of the urban
// runoff the basins and units take, the sizes of the retention-irrigation
// basins and the sedimentation-filtration units with their configuration
// records in bmp-ri.out and bmp-sedfil.out.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// A size or flow that a value of BMP file `file` would carry beyond the
// largest real ends the run naming the file and the item.
void require_fits(const Text<13>& file, const char* item, double derived, const char* what) {
  if (std::fabs(derived) <= static_cast<double>(FLT_MAX)) return;
  fatal_input(file.trimmed(), bmp_value_line(item), item,
              std::string("the value is too large: ") + what + " exceeds the largest real number");
}

// Defaults, design flows and opening sizes of the detention pond.
void detention_pond(int s) {
  if (DTP_ONOFF(s) != 1) return;
  if (DTP_IMO(s) < 1) DTP_IMO(s) = 1;
  if (DTP_IYR(s) <= 1000) DTP_IYR(s) = CUR_YEAR;
  if (DTP_EVRSV(s) <= 0.0f) DTP_EVRSV(s) = 0.1f;
  if (DTP_NUMWEIR(s) < 1) DTP_NUMWEIR(s) = 1;
  if (DTP_NUMSTAGE(s) < 1) DTP_NUMSTAGE(s) = 2;
  const int n = DTP_NUMSTAGE(s);

  // A missing design flow carries half the design storm's rain over the
  // subbasin within one step (1 mm over 1 km2 is 1000 m3).
  const float step_seconds = static_cast<float>(TIME_STEP_MINUTES) * 60.0f;
  const Text<13>& file = DTP_FILE_NAME;
  for (int k = 1; k <= n; ++k) {
    if (DTP_FLOWRATE(s, k) <= 0.0f) {
      const double rain = 500.0 * static_cast<double>(DTP_PCPRET(s, k));
      require_fits(file, "DTP_PCPRET", rain, "the design flow");
      require_fits(file, "DTP_PCPRET", rain * static_cast<double>(SUB_KM(s)), "the design flow");
      DTP_FLOWRATE(s, k) = 500.0f * DTP_PCPRET(s, k) * SUB_KM(s) / step_seconds;
    }
    if (DTP_FLOWRATE(s, k) < 0.0f) {
      std::printf(" Error.. Could not estimate emergency spillway volume\n");
      std::printf(" Please enter necessary data in *.pnd input file\n");
      std::printf(" for subbasin : %d\n", s);
    }
  }

  // Each stage above the first passes its increase over the stages below,
  // shared by its openings.
  const float openings = static_cast<float>(DTP_NUMWEIR(s));
  for (int k = 2; k <= n; ++k) {
    double below_d = 0.0;
    for (int m = 1; m < k; ++m) below_d += static_cast<double>(DTP_FLOWRATE(s, m));
    require_fits(file, "DTP_FLOWRATE", below_d, "the sum of the design flows");
    require_fits(file, "DTP_FLOWRATE", static_cast<double>(DTP_FLOWRATE(s, k)) - below_d,
                 "the design flow of an opening");
    float below = 0.0f;
    for (int m = 1; m < k; ++m) below += DTP_FLOWRATE(s, m);
    DTP_FLOWRATE(s, k) = (DTP_FLOWRATE(s, k) - below) / openings;
  }

  for (int k = 1; k <= n; ++k) {
    const double flow = static_cast<double>(DTP_FLOWRATE(s, k));
    const double cd = static_cast<double>(DTP_CDIS(s, k));
    const double ratio = static_cast<double>(DTP_WDRATIO(s, k));
    if (DTP_WEIRDIM(s, k) != 0) {
      if (DTP_WEIRTYPE(s, k) == 1) {
        require_fits(file, "DTP_WDRATIO", ratio * static_cast<double>(DTP_DEPWEIR(s, k)),
                     "the weir width");
        DTP_WRWID(s, k) = DTP_WDRATIO(s, k) * DTP_DEPWEIR(s, k);
      }
      continue;
    }
    if (DTP_WEIRTYPE(s, k) == 2) {
      if (flow > 0.0 && cd > 0.0) {
        require_fits(file, "DTP_FLOWRATE", 4.0 * flow, "the orifice sizing");
        require_fits(file, "DTP_CDIS", 4.0 * flow / (0.6 * cd * 3.14159 * 3.132092),
                     "the orifice sizing");
      }
    } else if (flow > 0.0 && cd > 0.0 && ratio > 0.0) {
      require_fits(file, "DTP_WDRATIO", std::sqrt(ratio) * ratio, "the weir sizing");
      require_fits(file, "DTP_WDRATIO", std::sqrt(ratio) * ratio * flow, "the weir sizing");
      require_fits(file, "DTP_WDRATIO", std::sqrt(ratio) * ratio * flow / (1.84 * cd),
                   "the weir sizing");
    }
    if (DTP_WEIRTYPE(s, k) == 2) {
      EST_ORFDIM(DTP_FLOWRATE(s, k), DTP_DIAWEIR(s, k), DTP_CDIS(s, k));
    } else {
      EST_WEIRDIM(DTP_WDRATIO(s, k), DTP_FLOWRATE(s, k), DTP_WRWID(s, k), DTP_DEPWEIR(s, k),
                  DTP_CDIS(s, k));
    }
  }
}

// Defaults and bounds of the wet pond.
void wet_pond(int s) {
  if (WTP_ONOFF(s) != 1) return;
  if (WTP_IMO(s) <= 0) WTP_IMO(s) = 1;
  if (WTP_IYR(s) <= 1000) WTP_IYR(s) = CUR_YEAR;
  if (WTP_K(s) <= 0.0f) WTP_K(s) = 0.01f;
  if (WTP_EVRSV(s) <= 0.0f) WTP_EVRSV(s) = 0.01f;
  if (WTP_EVRSV(s) > 1.0f) WTP_EVRSV(s) = 0.99f;
  if (WTP_SDSLOPE(s) < 3.0f) WTP_SDSLOPE(s) = 3.0f;
  if (WTP_LENWDTH(s) < 2.0f) WTP_LENWDTH(s) = 2.0f;
  if (WTP_PDIA(s) <= 0.0f) WTP_PDIA(s) = 0.1524f;
  if (WTP_PLEN(s) <= 2.0f) WTP_PLEN(s) = 2.0f;
  if (WTP_PMANN(s) <= 0.0f) WTP_PMANN(s) = 0.012f;
  if (WTP_PLOSS(s) <= 0.0f) WTP_PLOSS(s) = 0.0f;
  // A pond given with its own dimensions must have a shape that holds its
  // permanent pool; a designed one gets a real shape every day it works.
  if (WTP_DIM(s) != 0 && !(wet_pond_bottom_width(s) > 0.0f))
    fatal_input(WTP_FILE_NAME.trimmed(), bmp_value_line("WTP_PVOL"), "WTP_PVOL",
                wet_pond_shape_fault(s));
}

// The retention-irrigation basins and the sedimentation-filtration units
// take their shares of the same urban runoff side by side: shares that
// together exceed the whole are divided by their joint sum.
void runoff_fractions(int s) {
  double total_d = 0.0;
  for (int k = 1; k <= NUM_SF(s); ++k) total_d += static_cast<double>(SF_FR(s, k));
  require_fits(SF_FILE_NAME, "SF_FR", total_d, "the sum of the runoff shares");
  for (int k = 1; k <= NUM_RI(s); ++k) total_d += static_cast<double>(RI_FR(s, k));
  require_fits(RI_FILE_NAME, "RI_FR", total_d, "the sum of the runoff shares");
  float total = 0.0f;
  for (int k = 1; k <= NUM_SF(s); ++k) total += SF_FR(s, k);
  for (int k = 1; k <= NUM_RI(s); ++k) total += RI_FR(s, k);
  if (!(total > 1.0f)) return;
  std::printf(" \n");
  std::printf(" Urban BMP Warning!!\n");
  std::printf(" In subbasin %d\n", s);
  std::printf(" The fraction runoff draining to urban BMPs\n");
  std::printf("  are larger than one, so the fraction values\n");
  std::printf("  were automatically reassigned\n");
  std::printf(" \n");
  for (int k = 1; k <= NUM_SF(s); ++k) SF_FR(s, k) /= total;
  for (int k = 1; k <= NUM_RI(s); ++k) RI_FR(s, k) /= total;
}

// One configuration value line: label, value with one decimal, unit.
// The echo of a basin's size or setting (given in BMP file `file` as `item`,
// or sized from it) in its configuration record: a value whose F10.1 field
// would fill with asterisks ends the run naming the item's file and line,
// before the record is written.
void value_line(io::OutFile& f, const Text<13>& file, const char* item, const char* label,
                float v, const char* unit) {
  char shown[64];
  const int width = std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(v));
  if (width < 0 || width > 10)
    fatal_input(file.trimmed(), bmp_value_line(item), item,
                "the value " + limits::value_text(v) + " (as given or as sized from the file's "
                "values) does not fit the 10 columns of its record in " + f.name() +
                " (\"" + std::string(label) + "\", at most 99999999.9 " + unit + ")");
  static const io::Format four("(a17,f10.1,a4)");
  static const io::Format three("(a17,f10.1,a3)");
  f.write_fmt(std::string(unit).size() >= 3 ? four : three, label, v, unit);
}

void unit_heading(io::OutFile& f, int s, const char* label, int k) {
  static const io::Format sub("(a11,i5)");
  static const io::Format unit("(a10,i5)");
  f.write_fmt(sub, "Subbasin #:", s);
  f.write_line(std::string(46, ' '));
  f.write_fmt(unit, label, k);
}

// Sizes, pumping rate, start date and configuration record of each
// retention-irrigation basin with a share of the runoff.
void retention_irrigation(int s) {
  const int n = NUM_RI(s);
  for (int k = 1; k <= n; ++k) {
    if (RI_FR(s, k) == 0.0f) continue;
    // Design depth (in) and volume (cubic feet) of the basin's share.
    const float depth = SUB_HA_URB(s) > 0.0f ? 1.8f * SUB_HA_IMP(s) / SUB_HA_URB(s) + 0.6f : 0.0f;
    require_fits(RI_FILE_NAME, "RI_FR",
                 static_cast<double>(depth) / 12.0 * static_cast<double>(SUB_HA_URB(s)) *
                     static_cast<double>(RI_FR(s, k)) * 107639.1,
                 "the design volume");
    const float volume = depth / 12.0f * SUB_HA_URB(s) * RI_FR(s, k) * 107639.1f;
    if (RI_DIM(s, k) == 0.0f) {
      RI_VOL(s, k) = volume * 0.028317f;
      RI_DEP(s, k) = 1.5f;
      RI_SA(s, k) = RI_VOL(s, k) / RI_DEP(s, k);
      RI_DD(s, k) = 60.0f;
      RI_K(s, k) = 2.5f;
      RI_EVRSV(s, k) = 0.6f;
    } else {
      if (RI_SA(s, k) < 1.0f || RI_VOL(s, k) < 1.0f) {
        // The design volume at the depth of automatic sizing.
        RI_VOL(s, k) = volume * 0.028317f;
        RI_SA(s, k) = RI_VOL(s, k) / 1.5f;
      }
      RI_DEP(s, k) = RI_SA(s, k) > 0.0f ? RI_VOL(s, k) / RI_SA(s, k) : 0.0f;
      if (RI_DD(s, k) <= 0.0f) RI_DD(s, k) = 72.0f;
      if (RI_K(s, k) <= 0.0f) RI_K(s, k) = 2.5f;
      if (RI_EVRSV(s, k) <= 0.0f) RI_EVRSV(s, k) = 0.1f;
      if (RI_DEP(s, k) <= 1.0f) RI_DEP(s, k) = 1.0f;
    }
    // The basin starts with at most the water it holds.
    if (!(RI_QI(s, k) <= RI_VOL(s, k)))
      fatal_input(RI_FILE_NAME.trimmed(), bmp_value_line("RI_QI"), "RI_QI",
                  "basin " + std::to_string(k) + " starts holding " +
                      limits::value_text(RI_QI(s, k)) + " m3, more than its volume of " +
                      limits::value_text(RI_VOL(s, k)) + " m3");
    // Pumping starts 12 h after the rain; a drawdown of 12 h or less pumps a
    // full basin in one step.
    require_fits(RI_FILE_NAME, "RI_DD",
                 (static_cast<double>(RI_DD(s, k)) - 12.0) * 60.0, "the pumping steps");
    RI_NDT(s, k) = (RI_DD(s, k) - 12.0f) * 60.0f / static_cast<float>(TIME_STEP_MINUTES);
    if (RI_NDT(s, k) < 1.0f) RI_NDT(s, k) = 1.0f;
    RI_PUMPV(s, k) = RI_VOL(s, k) / RI_NDT(s, k);

    if (RI_IM(s, k) < 0.0f || RI_IM(s, k) > 12.0f) RI_IM(s, k) = 0.0f;
    if (RI_IY(s, k) > 0.0f && RI_IY(s, k) < 1000.0f) RI_IY(s, k) = 0.0f;
    if (RI_IY(s, k) == 0.0f) RI_IY(s, k) = static_cast<float>(CUR_YEAR);
    if (RI_IM(s, k) == 0.0f) RI_IM(s, k) = 1.0f;

    io::OutFile& f = io::RI_BMP_FILE;
    unit_heading(f, s, "RI #:", k);
    value_line(f, RI_FILE_NAME, "RI_VOL", "Total volume =", RI_VOL(s, k), "m^3");
    value_line(f, RI_FILE_NAME, "RI_SA", "Surface area =", RI_SA(s, k), "m^2");
    value_line(f, RI_FILE_NAME, "RI_DD", "Drawdown time =", RI_DD(s, k), "hr");
    f.write_line(std::string(17, ' '));
  }
}

// Diameter (mm) of the drain pipe of a pond or filter of surface area a (m2).
// A unit of no area (or of the negative area a negative share gives) has
// no pipe.
float drain_pipe(float a) {
  if (!(a > 0.0f)) return 0.0f;
  return std::sqrt(8.0f * a * 1.2247449f / 459010.97f / 3.14159f) * 1000.0f;
}

// Sizes, pipes, bounds and configuration record of each
// sedimentation-filtration unit.
void sed_fil(int s) {
  const int n = NUM_SF(s);
  io::OutFile& f = io::SEDFIL_BMP_FILE;
  for (int k = 1; k <= n; ++k) {
    unit_heading(f, s, "SED-FIL #:", k);
    // Design depth (in) and volume (cubic feet) of the unit's share.
    const float depth = SUB_HA_URB(s) > 0.0f ? SUB_HA_IMP(s) / SUB_HA_URB(s) + 0.5f - 0.2f : 0.0f;
    require_fits(SF_FILE_NAME, "SF_FR",
                 static_cast<double>(depth) / 12.0 * static_cast<double>(SUB_HA_URB(s)) *
                     static_cast<double>(SF_FR(s, k)) * 107639.1,
                 "the design volume");
    const float volume = depth / 12.0f * SUB_HA_URB(s) * SF_FR(s, k) * 107639.1f;
    const int type = SF_TYP(s, k);
    if (SF_DIM(s, k) == 0) {
      f.write_line("This SED-FIL size is automatically          estimated");
      if (type == 1 || type == 3) {
        SP_PVOL(s, k) = volume * 0.028317f;
        SP_SA(s, k) = SP_PVOL(s, k) / 1.5f;
        SP_PD(s, k) = drain_pipe(SP_SA(s, k));
        FT_SA(s, k) = volume / 16.32f * 0.093f;
        FT_FSA(s, k) = 1.0f;
      } else {
        FT_SA(s, k) = volume * 0.028317f;
      }
      FT_PD(s, k) = 1524.0f;
      FT_DEP(s, k) = 420.0f;
      FT_H(s, k) = 1200.0f;
    } else {
      if (SF_TYP(s, k) > 3) SF_TYP(s, k) = 1;
      if (SP_SA(s, k) < 1.0f) {
        SP_PVOL(s, k) = volume * 0.028317f;
        SP_SA(s, k) = SP_PVOL(s, k) / 1.5f;
      }
      if (SP_PD(s, k) < 0.1f) SP_PD(s, k) = 152.4f;
      if (FT_H(s, k) < 5.0f) FT_H(s, k) = 1200.0f;
      require_fits(SF_FILE_NAME, "FT_H", 2.33 * static_cast<double>(FT_H(s, k)), "the filter sizing");
      if (FT_SA(s, k) < 1.0f) {
        if (SF_TYP(s, k) == 1) {
          FT_SA(s, k) = volume / (2.33f * FT_H(s, k) / 304.8f + 7.0f) * 0.093f;
          FT_FSA(s, k) = 1.0f;
        } else {
          FT_SA(s, k) = volume * 0.028317f;
          FT_FSA(s, k) = 1.0f / (1.33f * FT_H(s, k) / 304.8f + 4.0f);
        }
      }
    }

    if (SP_QFG(s, k) == 0) {
      require_fits(SF_FILE_NAME, "SP_SA", 8.0 * static_cast<double>(SP_SA(s, k)) * 1.2247449,
                   "the drain pipe sizing");
      SP_PD(s, k) = drain_pipe(SP_SA(s, k));
    }
    if (FT_QFG(s, k) == 0) {
      require_fits(SF_FILE_NAME, "FT_SA", 8.0 * static_cast<double>(FT_SA(s, k)) * 1.2247449,
                   "the drain pipe sizing");
      FT_PD(s, k) = drain_pipe(FT_SA(s, k));
    }
    // A filter behind a pond drains through a pipe no larger than the
    // pond's; a filter without a pond (type 2) keeps its own pipe.
    if (SF_TYP(s, k) != 2 && FT_PD(s, k) > SP_PD(s, k)) {
      std::printf(" \n");
      std::printf(" Urban BMP Warning!!\n");
      std::printf(" In subbasin %d\n", s);
      std::printf(" The outlet pipe diameter for sandfilter is\n");
      std::printf("  larger than that for sedimentation basin.\n");
      std::printf(" The filter pipe diameter was automatically\n");
      std::printf(" corrected to the pipe size of the \n");
      std::printf(" sedimentation basin.\n");
      FT_PD(s, k) = SP_PD(s, k);
    }

    if (FT_DEP(s, k) < 100.0f) FT_DEP(s, k) = 100.0f;
    if (SF_PTP(s, k) > 1) SF_PTP(s, k) = 1;
    if (SF_TYP(s, k) == 1) SF_PTP(s, k) = 0;
    if (SP_PD(s, k) > 254.0f) SP_PD(s, k) = 254.0f;
    if (SP_PD(s, k) < 10.0f) SP_PD(s, k) = 10.0f;
    if (FT_PD(s, k) > 254.0f) FT_PD(s, k) = 254.0f;
    if (FT_K(s, k) < 1.0f) FT_K(s, k) = 1.0f;
    if (FT_DP(s, k) < 0.0001f) FT_DP(s, k) = 0.02f;
    if (FT_DC(s, k) < 0.01f) FT_DC(s, k) = 0.762f;
    if (FT_POR(s, k) < 0.1f) FT_POR(s, k) = 0.45f;
    if (TSS_DEN(s, k) < 0.5f) TSS_DEN(s, k) = 0.5f;
    if (FT_ALP(s, k) < 0.1f) FT_ALP(s, k) = 0.1f;
    if (SF_IM(s, k) < 0.0f || SF_IM(s, k) > 12.0f) SF_IM(s, k) = 0.0f;
    if (SF_IY(s, k) > 0.0f && SF_IY(s, k) < 1000.0f) SF_IY(s, k) = 0.0f;
    if (SF_IY(s, k) == 0.0f) SF_IY(s, k) = static_cast<float>(CUR_YEAR);
    if (SF_IM(s, k) == 0.0f) SF_IM(s, k) = 1.0f;
    if (FT_FSA(s, k) == 0.0f) FT_FSA(s, k) = 0.85f;
    if (SF_TYP(s, k) == 1) FT_FSA(s, k) = 1.0f;

    static const io::Format full("(a37)");
    static const io::Format partial("(a40)");
    static const io::Format pond_only("(a43)");
    const int t = SF_TYP(s, k);
    if (t == 1)
      f.write_fmt(full, "Full type sed-fil selected");
    else if (t == 2)
      f.write_fmt(partial, "Partial type sed-fil selected");
    else
      f.write_fmt(pond_only, "Sedimentation pond only selected");
    if (t == 1 || t == 3) {
      static const io::Format pond("(a18)");
      f.write_fmt(pond, "Sedimentation pond");
      value_line(f, SF_FILE_NAME, "SP_PVOL", "Total volume =", SP_PVOL(s, k), "m^3");
      value_line(f, SF_FILE_NAME, "SP_SA", "Surface area =", SP_SA(s, k), "m^2");
      value_line(f, SF_FILE_NAME, "SP_PD", "Drain Pipe Dia =", SP_PD(s, k), "mm");
      f.write_line(std::string(17, ' '));
    }
    if (t == 1 || t == 2) {
      static const io::Format filter("(a11)");
      f.write_fmt(filter, "Sand Filter");
      value_line(f, SF_FILE_NAME, "FT_SA", "Surface area =", FT_SA(s, k), "m^2");
      value_line(f, SF_FILE_NAME, "FT_H", "Max ponding =", FT_H(s, k), "mm");
      value_line(f, SF_FILE_NAME, "FT_DEP", "Filter depth =", FT_DEP(s, k), "mm");
      value_line(f, SF_FILE_NAME, "FT_PD", "Drain Pipe Dia =", FT_PD(s, k), "mm");
      f.write_line(std::string(17, ' '));
    }
  }
}

}  // namespace

void BMPINIT() {
  const int s = DAY_OF_YEAR;
  detention_pond(s);
  wet_pond(s);
  runoff_fractions(s);
  retention_irrigation(s);
  sed_fil(s);
}

}  // namespace okav
