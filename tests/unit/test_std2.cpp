// Input summary tables of input.std and the initial channel dimensions of
// chan.deg, for a small state whose values the test sets (derived values
// included, so every byte below is written by hand from the layouts).
#include <gtest/gtest.h>

#include <string>

#include "output_head_fixture.hpp"

using namespace okav;

namespace {

// Checks the input summary tables that STD2 writes to input.std and the channel rows it adds to
// chan.deg. SetUp fills a small watershed of two subbasins, three HRUs and two reaches with values
// picked to tell columns and rules apart; the tests then change a few of them, call STD2 and
// compare the files with handwritten text. The tables up to the channel title are shared as
// kHruTables, since the routing option alters only the channel table that follows. The remaining
// tests cover oversized values, a subbasin without HRUs and an empty watershed.
class Std2Test : public okav_test::OutputHeadTest {
 protected:
  void SetUp() override {
    OutputHeadTest::SetUp();
    if (IsSkipped()) return;
    SUBBASIN_COUNT = 2;
    HRU_COUNT = 3;
    REACH_COUNT = 2;
    // Subbasin 1 (HRUs 1-2) with a pond; subbasin 2 (HRU 3) in the southern
    // hemisphere with elevation bands and a wetland, its pond fraction negative.
    HRU1(1) = 1, HRU1(2) = 3;
    // HRU1 holds a subbasin's first HRU and HRUTOT how many it has, so subbasin 1 owns HRUs 1 and
    // 2, and subbasin 2 owns HRU 3.
    HRUTOT(1) = 2, HRUTOT(2) = 1;
    SUB_LAT(1) = 41.62f, SUB_LAT(2) = -23.45f;
    SUB_ELEV(1) = 265.0f, SUB_ELEV(2) = 1200.5f;
    // The pond flag needs a fraction above zero: 0.2 prints an x for subbasin 1, while -0.1 leaves
    // subbasin 2 blank, which a test for nonzero would not.
    PND_FR(1) = 0.2f, PND_FR(3) = -0.1f;
    ELEVB_FR(1, 2) = 0.5f;
    // HRU 3 is the first HRU of subbasin 2, so this value puts the x in that subbasin's wetland
    // column.
    WET_FR(3) = 0.3f;
    ELEVB_FR(2, 1) = 0.4f;  // only the first band counts
    WET_FR(2) = 0.7f;       // only the subbasin's first HRU counts

    // From here on each array lists one property for HRUs 1 to 3; the loop below copies entry j -
    // 1 to HRU j.
    const int sub[3] = {1, 1, 2};
    const float ha[3] = {120.5f, 30.25f, 1234.5f};
    const float slope[3] = {0.05f, 0.125f, 1.5f}, length[3] = {60.0f, 91.5f, 10.0f};
    const float ovn[3] = {0.15f, 0.1f, 0.4f}, tconc[3] = {2.5f, 0.75f, 12.0f};
    const float esco[3] = {0.95f, 0.5f, 0.0f}, epco[3] = {1.0f, 0.25f, 0.0f};
    const float cn1[3] = {58.6f, 41.2f, 94.0f}, cn2[3] = {77.0f, 61.0f, 98.0f};
    const float cn3[3] = {88.3f, 77.9f, 99.5f};
    const float wp[3] = {120.4f, 80.0f, 5.5f}, fc[3] = {210.7f, 150.0f, 10.0f};
    const float ul[3] = {395.2f, 300.0f, 12.5f};
    // Plant numbers index CPNM: 2 prints CORN and 1 prints FRSD. The 0 of HRU 2 stands for no
    // plant and prints BARR.
    const int plant[3] = {2, 0, 1};
    // The second name has 16 characters, which fill the soil column of Table 2 exactly; the CN
    // table shows the first eight, "WebsterC".
    const char* soil[3] = {"Clarion", "WebsterClayLoamX", "Nicollet"};
    const char* group[3] = {"B", "C", "D"};
    const float zmx[3] = {1500.0f, 800.0f, 250.0f}, alb[3] = {0.13f, 0.2f, 0.08f};
    const float usle_k[3] = {0.28f, 0.32f, 0.0f}, usle_p[3] = {1.0f, 0.5f, 0.0f};
    const float usle_ls[3] = {0.45f, 2.75f, 12.5f}, sw[3] = {105.35f, 75.0f, 0.0f};
    // Urban codes 1 and 2 both print an x, but for septic only 1 does: HRU 2 has code 2 and its
    // column stays blank.
    const int urban[3] = {0, 1, 2}, pest[3] = {1, 0, 1}, septic[3] = {1, 2, 0};
    // Drain and pothole flags ask for a value above zero, so the -5 of HRU 3 leaves its drain
    // column blank just as the 0 of HRU 2 does.
    const float drain[3] = {1000.0f, 0.0f, -5.0f}, pothole[3] = {0.0f, 0.3f, 0.0f};
    const float biomix[3] = {0.2f, 0.05f, 1.0f};
    CPNM(1) = "FRSD";
    CPNM(2) = "CORN";
    for (int j = 1; j <= 3; ++j) {
      const int k = j - 1;
      HRU_SUB(j) = sub[k];
      HRU_HA(j) = ha[k];
      HRU_SLP(j) = slope[k], SLSUBBSN(j) = length[k], OV_N(j) = ovn[k], TCONC(j) = tconc[k];
      ESCO(j) = esco[k], EPCO(j) = epco[k];
      CN1(j) = cn1[k], CN2(j) = cn2[k], CN3(j) = cn3[k];
      // SOL_SUMFC is printed twice, as field capacity in the CN table and again under ProfileAWC
      // in Table 2, so 210.7 has to turn up in both.
      SOL_SUMWP(j) = wp[k], SOL_SUMFC(j) = fc[k], SOL_SUMUL(j) = ul[k];
      IDPLT(j) = plant[k];
      SNAM(j) = soil[k];
      HYDGRP(j) = group[k];
      SOL_ZMX(j) = zmx[k], SOL_ALB(j) = alb[k];
      USLE_K(j) = usle_k[k], USLE_P(j) = usle_p[k], USLE_LS(j) = usle_ls[k];
      SOL_SW(j) = sw[k];
      IURBAN(j) = urban[k], DDRAIN(j) = drain[k], POT_FR(j) = pothole[k];
      HRUPEST(j) = pest[k], BIOMIX(j) = biomix[k], ISEP_HRU(j) = septic[k];
    }
    // Only HRU 1 gets groundwater values; the rows of the other two are expected to show zeros in
    // every column of Table 4.
    DELAY(1) = 31.0f, ALPHA_BF(1) = 0.048f, GWQMN(1) = 1000.0f, GW_REVAP(1) = 0.02f;
    REVAPMN(1) = 750.0f, RCHRG_DP(1) = 0.05f, GWMINP(1) = 0.01f;

    // Tributaries (from the subbasin files) and main channels (reach files).
    CH_L1(1) = 2.0f, HRU_FR(1) = 0.5f;  // 4 km for the whole subbasin
    // Tributary length is printed as the first HRU's CH_L1 divided by its HRU_FR: 2.0 / 0.5 gives
    // 4.00 km for subbasin 1, and 0.3 / 1.0 gives 0.30 km here.
    CH_L1(3) = 0.3f, HRU_FR(3) = 1.0f;
    // Were this HRU read by mistake, 99 / 0.5 would show up as 198 km.
    CH_L1(2) = 99.0f, HRU_FR(2) = 0.5f;  // not the first HRU: not read
    const float s1[2] = {0.01f, 0.02f}, w1[2] = {3.5f, 1.25f}, k1[2] = {0.5f, 0.0f};
    // The second main slope, 0.0025, has one decimal more than the slope column of input.std,
    // which shows 0.002; chan.deg has four decimals and shows it whole.
    const float n1[2] = {0.05f, 0.1f}, l2[2] = {4.8f, 6.4f}, s2[2] = {0.004f, 0.0025f};
    const float w2[2] = {9.0f, 14.0f}, d[2] = {0.9f, 1.3f}, k2[2] = {1.5f, 2.0f};
    // These feed the MSK_K column, the bankfull weight times PHI(10) plus the low-flow weight
    // times PHI(13): 0.75 * 2 + 0.5 * 6 = 4.5 for reach 1 and 0.75 * 1 + 0.5 * 2 = 1.75 for reach
    // 2. Weights rescaled to a sum of 1 would give 3.6 and 1.4 instead.
    const float n2[2] = {0.045f, 0.035f}, phi10[2] = {2.0f, 1.0f}, phi13[2] = {6.0f, 2.0f};
    for (int s = 1; s <= 2; ++s) {
      const int k = s - 1;
      // The first index selects the channel, 1 for the tributary and 2 for the main one; the
      // second is the subbasin or reach.
      CH_S(1, s) = s1[k], CH_W(1, s) = w1[k], CH_K(1, s) = k1[k], CH_N(1, s) = n1[k];
      CH_L2(s) = l2[k], CH_S(2, s) = s2[k], CH_W(2, s) = w2[k], CH_D(s) = d[k];
      CH_K(2, s) = k2[k], CH_N(2, s) = n2[k], PHI(10, s) = phi10[k], PHI(13, s) = phi13[k];
    }
    // Weights as read: not rescaled to a sum of 1.
    MUSKINGUM_WEIGHT_BANKFULL = 0.75f;
    MUSKINGUM_WEIGHT_LOWFLOW = 0.5f;
  }
};

// Everything input.std holds before the channel table's own headings. The compiler joins
// neighbouring literals, so each short piece can stand for one column or the gap before it, and a
// " " in a flag column is an expected blank. Changing a value in SetUp means changing its pieces
// here, in some cases in several tables.
const std::string kHruTables =
    "\n"
    "         Subbasin Input Summary:\n"
    "          Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd\n"
    "         " "   1" "    41.62" "   265.00" "     2" "   " "x" "      " " " "       " " " "\n"
    "         " "   2" "   -23.45" "  1200.50" "     1" "   " " " "      " "x" "       " "x" "\n"
    "\n"
    "         HRU Input Summary Table 1:\n"
    "          Sub   HRU   Area(ha) Slope SlpLgth(m) Ovrlnd_N CondII_CN TimeConc(hr) ESCO EPCO\n"
    "         " "   1 " "     1" "     120.50" " 0.050" "      60.00" "    0.150" "     77.00"
    "        2.500" " 0.95" " 1.00" "\n"
    "         " "   1 " "     2" "      30.25" " 0.125" "      91.50" "    0.100" "     61.00"
    "        0.750" " 0.50" " 0.25" "\n"
    "         " "   2 " "     3" "    1234.50" " 1.500" "      10.00" "    0.400" "     98.00"
    "       12.000" " 0.00" " 0.00" "\n"
    "\n"
    "         HRU CN Input Summary Table:\n"
    "          Sub   HRU   Area(ha)  LULC      Soil    CN1    CN2    CN3  Wilting Point (mm H2O)"
    "  Field Capacity (mm H2O)  Saturation (mm H2O)\n"
    "         " "   1 " "     1" "     120.50" "  " "CORN" "  " "Clarion " "   58.6" "   77.0"
    "   88.3" "                  " " 120.4" "                   " " 210.7" "               "
    " 395.2" "\n"
    "         " "   1 " "     2" "      30.25" "  " "BARR" "  " "WebsterC" "   41.2" "   61.0"
    "   77.9" "                  " "  80.0" "                   " " 150.0" "               "
    " 300.0" "\n"
    "         " "   2 " "     3" "    1234.50" "  " "FRSD" "  " "Nicollet" "   94.0" "   98.0"
    "   99.5" "                  " "   5.5" "                   " "  10.0" "               "
    "  12.5" "\n"
    "\n"
    "         HRU Input Summary Table 2:\n"
    "          Sub   HRU   Area(ha)         SoilName Hydgrp MaxRtDpth(mm) Albedo USLE_K USLE_P"
    " USLE_LS ProfileAWC(mm) IniSoilH2O(mm)\n"
    "         " "   1 " "     1" "     120.50" " " "Clarion         " "   " "B" "   "
    "       1500.00" "   0.13" "   0.28" "   1.00" "    0.45" "    210.700" "        105.350\n"
    "         " "   1 " "     2" "      30.25" " " "WebsterClayLoamX" "   " "C" "   "
    "        800.00" "   0.20" "   0.32" "   0.50" "    2.75" "    150.000" "         75.000\n"
    "         " "   2 " "     3" "    1234.50" " " "Nicollet        " "   " "D" "   "
    "        250.00" "   0.08" "   0.00" "   0.00" "   12.50" "     10.000" "          0.000\n"
    "\n"
    "         HRU Input Summary Table 3:\n"
    "          Sub   HRU   Area(ha) Urban Irrig DrainTiles Pothole Pstcide Biomix Septic\n"
    "         " "   1 " "     1" "     120.50" "   " " " "     " " " "        " "x" "        "
    " " "      " "x" "     " "  0.20" " " "x" "\n"
    "         " "   1 " "     2" "      30.25" "   " "x" "     " " " "        " " " "        "
    "x" "      " " " "     " "  0.05" " " " " "\n"
    "         " "   2 " "     3" "    1234.50" "   " "x" "     " " " "        " " " "        "
    " " "      " "x" "     " "  1.00" " " " " "\n"
    "\n"
    "         HRU Input Summary Table 4 (Groundwater):\n"
    "          Sub   HRU   Area(ha) GWdelay(days), GWalpha(days) GWQmin(mm) GWrevap"
    " Revapmin(mm) Deepfr NO3(ppm) SolP(ppm)\n"
    "         " "   1 " "     1" "     120.50" "        31.000" "         0.048" "   1000.000"
    "   0.020" "      750.000" "  0.050" "    0.000" "     0.010" "\n"
    "         " "   1 " "     2" "      30.25" "         0.000" "         0.000" "      0.000"
    "   0.000" "        0.000" "  0.000" "    0.000" "     0.000" "\n"
    "         " "   2 " "     3" "    1234.50" "         0.000" "         0.000" "      0.000"
    "   0.000" "        0.000" "  0.000" "    0.000" "     0.000" "\n"
    "\n"
    "         Tributary/Main Channel Characteristics\n";

// Reach number, depth, width and slope in columns of 4, 12, 12 and 12. There is no heading,
// because STD2 writes only the rows.
const std::string kChanDeg =
    "   1" "      0.9000" "      9.0000" "      0.0040" "\n"
    "   2" "      1.3000" "     14.0000" "      0.0025" "\n";

TEST_F(Std2Test, TablesWithTheStandardChannelLayout) {
  // Options 0 and 2 must give the same layout. Both files are reopened on each pass so that the
  // whole-file comparisons see the output of one call.
  for (int option : {0, 2}) {
    io::INPUT_STD_FILE.open_required("input.std");
    io::CHAN_DEG_FILE.open_required("chan.deg");
    CH_ROUTING_OPTION = option;
    STD2();
    EXPECT_EQ(file("input.std"),
              kHruTables +
                  "              |--------------Tributary--------------------|"
                  "---------------------Main---------------------------|\n"
                  "          Sub  Length(km) Slope Width(m) Cond(mm/hr)     N"
                  " Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N\n"
                  "         " "   1" "  " "      4.00" " 0.010" "     3.50" "      0.5000" " "
                  "0.050" " " "      4.80" " 0.004" "     9.00" "     0.90" "      1.5000" " "
                  "0.045\n"
                  "         " "   2" "  " "      0.30" " 0.020" "     1.25" "      0.0000" " "
                  "0.100" " " "      6.40" " 0.002" "    14.00" "     1.30" "      2.0000" " "
                  "0.035\n")
        << "option " << option;
    EXPECT_EQ(file("chan.deg"), kChanDeg);
  }
}

// With option 1 the channel table gains the MSK_K column, and the subbasin number takes six
// columns where the standard layout uses four.
TEST_F(Std2Test, MuskingumChannelLayoutWithStorageConstant) {
  CH_ROUTING_OPTION = 1;
  STD2();
  const std::string all = file("input.std");
  // A fatal check on purpose: if the file were shorter than the shared tables, the substr call
  // after it would throw instead of reporting a difference.
  ASSERT_EQ(all.substr(0, kHruTables.size()), kHruTables);
  EXPECT_EQ(all.substr(kHruTables.size()),
            "              |--------------Tributary--------------------|"
            "---------------------Main---------------------------"
            "-------|\n"
            "          Sub  Length(km) Slope Width(m) Cond(mm/hr)     N"
            " Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N  MSK_K\n"
            "         " "     1" "  " "      4.00" " 0.010" "     3.50" "      0.5000" " "
            "0.050" " " "      4.80" " 0.004" "     9.00" "     0.90" "      1.5000" " "
            "0.045" " " " 4.500\n"
            "         " "     2" "  " "      0.30" " 0.020" "     1.25" "      0.0000" " "
            "0.100" " " "      6.40" " 0.002" "    14.00" "     1.30" "      2.0000" " "
            "0.035" " " " 1.750\n");
  EXPECT_EQ(file("chan.deg"), kChanDeg);
}

// Values the inputs admit beyond the plain form of their columns (HRUs of a
// million km2 and more, the water of a 100 m soil profile, a main channel
// 40,000 km wide) keep the columns: decimals go first, then the exponent
// form; the values that fit are written as before.
TEST_F(Std2Test, ValuesBeyondTheirColumnsKeepThem) {
  // The area column has 11 places. 1.0e8 with two decimals needs 12, so one decimal goes; 1.5e10
  // needs 12 even with just its decimal point and changes to 1.50000E+10.
  HRU_HA(2) = 1.0e8f;
  HRU_HA(3) = 1.5e10f;
  // These columns have six places: 24281.3 loses its decimal and prints as "24281.", while 100000
  // followed by a point is still one too long and becomes 1.E+05.
  SOL_SUMWP(1) = 24281.3f, SOL_SUMFC(1) = 14019.0f, SOL_SUMUL(1) = 1.0e5f;
  // One width, two columns: the nine places in input.std leave "40000000." and the twelve in
  // chan.deg keep three of the four decimals.
  CH_W(2, 1) = 4.0e7f;
  CH_ROUTING_OPTION = 0;
  STD2();
  const std::string all = file("input.std");
  // Asterisks are how a fixed-width column shows a number that does not fit, and no heading
  // contains one, so a single * anywhere means an overflow.
  EXPECT_EQ(all.find('*'), std::string::npos) << all;
  // The pieces reach into neighbouring columns to show that nothing has shifted. The fourth is an
  // HRU 1 row with an ordinary area, which must keep its two decimals.
  for (const std::string& row : {
           std::string("         " "   1 " "     2" "100000000.0" " 0.125" "      91.50"),
           std::string("         " "   2 " "     3" "1.50000E+10" " 1.500" "      10.00"),
           std::string("   58.6" "   77.0" "   88.3" "                  " "24281."
                       "                   " "14019." "               " "1.E+05" "\n"),
           std::string("         " "   1 " "     1" "     120.50" "   " " " "     "),
           std::string(" 0.004" "40000000." "     0.90")})
    EXPECT_NE(all.find(row), std::string::npos) << row;
  EXPECT_EQ(file("chan.deg"), "   1" "      0.9000" "40000000.000" "      0.0040" "\n"
                              "   2" "      1.3000" "     14.0000" "      0.0025" "\n");
}

// A subbasin whose file lists no HRU has no first HRU: its flags stay blank
// and its tributary length reads 0, whatever lies past the last HRU.
TEST_F(Std2Test, SubbasinWithoutHrus) {
  // Lowering the count leaves the values of HRU 3 in the state, so its rows have to disappear
  // because of the count and not because of missing data.
  HRU_COUNT = 2;
  HRUTOT(2) = 0;
  HRU1(2) = 4;  // one past the HRUs the state holds
  STD2();
  const std::string all = file("input.std");
  // Pond and wetland depend on a first HRU and are blank; the elevation band x stays, since
  // ELEVB_FR is indexed by subbasin.
  EXPECT_NE(all.find("\n         " "   2" "   -23.45" "  1200.50" "     0" "   " " " "      " "x"
                     "       " " " "\n"),
            std::string::npos);
  // Just the length falls to zero: the slope 0.020 belongs to the subbasin and is still printed.
  EXPECT_NE(all.find("\n         " "   2" "  " "      0.00" " 0.020"), std::string::npos);
}

// No objects: every table keeps its empty line, title and headings.
TEST_F(Std2Test, EmptyWatershed) {
  // The arrays keep what SetUp stored, so any row that appears would show a loop that ignores
  // these counts.
  SUBBASIN_COUNT = 0;
  HRU_COUNT = 0;
  REACH_COUNT = 0;
  STD2();
  const std::string all = file("input.std");
  // The routing option is left as the base fixture set it, which gives the standard channel
  // headings without MSK_K.
  EXPECT_EQ(all,
            "\n         Subbasin Input Summary:\n"
            "          Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd\n"
            "\n         HRU Input Summary Table 1:\n"
            "          Sub   HRU   Area(ha) Slope SlpLgth(m) Ovrlnd_N CondII_CN TimeConc(hr) ESCO"
            " EPCO\n"
            "\n         HRU CN Input Summary Table:\n"
            "          Sub   HRU   Area(ha)  LULC      Soil    CN1    CN2    CN3  Wilting Point "
            "(mm H2O)  Field Capacity (mm H2O)  Saturation (mm H2O)\n"
            "\n         HRU Input Summary Table 2:\n"
            "          Sub   HRU   Area(ha)         SoilName Hydgrp MaxRtDpth(mm) Albedo USLE_K "
            "USLE_P USLE_LS ProfileAWC(mm) IniSoilH2O(mm)\n"
            "\n         HRU Input Summary Table 3:\n"
            "          Sub   HRU   Area(ha) Urban Irrig DrainTiles Pothole Pstcide Biomix Septic\n"
            "\n         HRU Input Summary Table 4 (Groundwater):\n"
            "          Sub   HRU   Area(ha) GWdelay(days), GWalpha(days) GWQmin(mm) GWrevap "
            "Revapmin(mm) Deepfr NO3(ppm) SolP(ppm)\n"
            "\n         Tributary/Main Channel Characteristics\n"
            "              |--------------Tributary--------------------|"
            "---------------------Main---------------------------|\n"
            "          Sub  Length(km) Slope Width(m) Cond(mm/hr)     N"
            " Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N\n");
  // Without reaches nothing is written here, as the headings of chan.deg do not come from STD2.
  EXPECT_EQ(file("chan.deg"), "");
}

}  // namespace
