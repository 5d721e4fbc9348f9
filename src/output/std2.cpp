// Input summary tables of input.std (subbasins, HRUs, channels) and the
// initial channel dimensions of chan.deg.  A value the inputs admit beyond
// the plain form of its column (the area of an HRU of a million km2, the
// water a 100 m soil profile holds) keeps the column: it sheds decimals,
// then takes exponent form.
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Flag column: "x" when the test holds, a blank otherwise.
const char* flag(bool holds) { return holds ? "x" : " "; }

void write_title(io::OutFile& f, const char* title) {
  f.write_line("");
  f.write_line(std::string("         ") + title);
}

void write_subbasin_summary(io::OutFile& f) {
  static const io::Format row("(t10,i4,2f9.2,i6,3x,a1,6x,a1,7x,a1)");
  write_title(f, "Subbasin Input Summary:");
  f.write_line("          Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd");
  for (int s = 1; s <= SUBBASIN_COUNT; ++s) {
    // A subbasin file may list no HRU: then there is no first HRU to look at.
    const bool has_hru = HRUTOT(s) > 0;
    const int h = HRU1(s);
    f.write_fmt_fitted(row, s, SUB_LAT(s), SUB_ELEV(s), HRUTOT(s), flag(has_hru && PND_FR(h) > 0.0f),
                flag(ELEVB_FR(1, s) > 0.0f), flag(has_hru && WET_FR(h) > 0.0f));
  }
}

void write_hru_table1(io::OutFile& f) {
  static const io::Format row("(t10,i4,1x,i6,f11.2,f6.3,f11.2,f9.3,f10.2,f13.3,2f5.2)");
  write_title(f, "HRU Input Summary Table 1:");
  f.write_line(
      "          Sub   HRU   Area(ha) Slope SlpLgth(m) Ovrlnd_N CondII_CN TimeConc(hr) ESCO EPCO");
  for (int j = 1; j <= HRU_COUNT; ++j)
    f.write_fmt_fitted(row, HRU_SUB(j), j, HRU_HA(j), HRU_SLP(j), SLSUBBSN(j), OV_N(j), CN2(j),
                TCONC(j), ESCO(j), EPCO(j));
}

void write_hru_curve_numbers(io::OutFile& f) {
  static const io::Format row(
      "(t10,i4,1x,i6,f11.2,2x,a4,2x,a8,3f7.1,18x,f6.1,19x,f6.1,15x,f6.1)");
  write_title(f, "HRU CN Input Summary Table:");
  f.write_line(
      "          Sub   HRU   Area(ha)  LULC      Soil    CN1    CN2    CN3  Wilting Point (mm H2O)"
      "  Field Capacity (mm H2O)  Saturation (mm H2O)");
  for (int j = 1; j <= HRU_COUNT; ++j) {
    // Land cover growing at start-up; bare soil when the HRU has none.
    const std::string_view cover = IDPLT(j) >= 1 ? CPNM(IDPLT(j)).view() : "BARR";
    f.write_fmt_fitted(row, HRU_SUB(j), j, HRU_HA(j), cover, SNAM(j), CN1(j), CN2(j), CN3(j),
                SOL_SUMWP(j), SOL_SUMFC(j), SOL_SUMUL(j));
  }
}

void write_hru_table2(io::OutFile& f) {
  static const io::Format row(
      "(t10,i4,1x,i6,f11.2,1x,a16,3x,a1,3x,f14.2,3f7.2,f8.2,f11.3,f15.3)");
  write_title(f, "HRU Input Summary Table 2:");
  f.write_line(
      "          Sub   HRU   Area(ha)         SoilName Hydgrp MaxRtDpth(mm) Albedo USLE_K USLE_P"
      " USLE_LS ProfileAWC(mm) IniSoilH2O(mm)");
  for (int j = 1; j <= HRU_COUNT; ++j)
    f.write_fmt_fitted(row, HRU_SUB(j), j, HRU_HA(j), SNAM(j), HYDGRP(j), SOL_ZMX(j), SOL_ALB(j),
                USLE_K(j), USLE_P(j), USLE_LS(j), SOL_SUMFC(j), SOL_SW(j));
}

void write_hru_table3(io::OutFile& f) {
  static const io::Format row(
      "(t10,i4,1x,i6,f11.2,3x,a1,5x,a1,8x,a1,8x,a1,6x,a1,5x,f6.2,1x,a1)");
  write_title(f, "HRU Input Summary Table 3:");
  f.write_line(
      "          Sub   HRU   Area(ha) Urban Irrig DrainTiles Pothole Pstcide Biomix Septic");
  for (int j = 1; j <= HRU_COUNT; ++j)
    f.write_fmt_fitted(row, HRU_SUB(j), j, HRU_HA(j), flag(IURBAN(j) > 0), KIRR(j),
                flag(DDRAIN(j) > 0.0f), flag(POT_FR(j) > 0.0f), flag(HRUPEST(j) > 0), BIOMIX(j),
                flag(ISEP_HRU(j) == 1));
}

void write_hru_table4(io::OutFile& f) {
  static const io::Format row("(t10,i4,1x,i6,f11.2,2f14.3,f11.3,f8.3,f13.3,f7.3,f9.3,f10.3)");
  write_title(f, "HRU Input Summary Table 4 (Groundwater):");
  f.write_line(
      "          Sub   HRU   Area(ha) GWdelay(days), GWalpha(days) GWQmin(mm) GWrevap"
      " Revapmin(mm) Deepfr NO3(ppm) SolP(ppm)");
  for (int j = 1; j <= HRU_COUNT; ++j)
    f.write_fmt_fitted(row, HRU_SUB(j), j, HRU_HA(j), DELAY(j), ALPHA_BF(j), GWQMN(j), GW_REVAP(j),
                REVAPMN(j), RCHRG_DP(j), GWNO3(j), GWMINP(j));
}

void write_channel_table(io::OutFile& f) {
  static const io::Format muskingum_row(
      "(t10,i6,2x,f10.2,f6.3,f9.2,f12.4,1x,f5.3,1x,f10.2,f6.3,2f9.2,f12.4,1x,f5.3,1x,f6.3)");
  static const io::Format standard_row(
      "(t10,i4,2x,f10.2,f6.3,f9.2,f12.4,1x,f5.3,1x,f10.2,f6.3,2f9.2,f12.4,1x,f5.3)");
  const bool muskingum = CH_ROUTING_OPTION == 1;
  write_title(f, "Tributary/Main Channel Characteristics");
  if (muskingum) {
    f.write_line(
        "              |--------------Tributary--------------------|"
        "---------------------Main---------------------------"
        "-------|");
    f.write_line(
        "          Sub  Length(km) Slope Width(m) Cond(mm/hr)     N"
        " Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N  MSK_K");
  } else {
    f.write_line(
        "              |--------------Tributary--------------------|"
        "---------------------Main---------------------------|");
    f.write_line(
        "          Sub  Length(km) Slope Width(m) Cond(mm/hr)     N"
        " Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N");
  }
  for (int s = 1; s <= SUBBASIN_COUNT; ++s) {
    // The first HRU holds the tributary length scaled to its share of the
    // subbasin; its fraction (always positive) gives back the subbasin's length.
    // A subbasin without HRUs has no tributary length to show.
    const int h = HRU1(s);
    const float tributary_km = HRUTOT(s) > 0 ? CH_L1(h) / HRU_FR(h) : 0.0f;
    if (muskingum) {
      // Storage time constant with the two weights as read.
      const float msk_k =
          PHI(10, s) * MUSKINGUM_WEIGHT_BANKFULL + PHI(13, s) * MUSKINGUM_WEIGHT_LOWFLOW;
      f.write_fmt_fitted(muskingum_row, s, tributary_km, CH_S(1, s), CH_W(1, s), CH_K(1, s),
                  CH_N(1, s), CH_L2(s), CH_S(2, s), CH_W(2, s), CH_D(s), CH_K(2, s), CH_N(2, s),
                  msk_k);
    } else {
      f.write_fmt_fitted(standard_row, s, tributary_km, CH_S(1, s), CH_W(1, s), CH_K(1, s), CH_N(1, s),
                  CH_L2(s), CH_S(2, s), CH_W(2, s), CH_D(s), CH_K(2, s), CH_N(2, s));
    }
  }
}

}  // namespace

void STD2() {
  io::OutFile& f = io::INPUT_STD_FILE;
  write_subbasin_summary(f);
  write_hru_table1(f);
  write_hru_curve_numbers(f);
  write_hru_table2(f);
  write_hru_table3(f);
  write_hru_table4(f);
  write_channel_table(f);

  // Main channel dimensions as read, before any year's degradation.
  static const io::Format dims("(i4,3f12.4)");
  for (int r = 1; r <= REACH_COUNT; ++r)
    io::CHAN_DEG_FILE.write_fmt_fitted(dims, r, CH_D(r), CH_W(2, r), CH_S(2, r));
}

}  // namespace okav
