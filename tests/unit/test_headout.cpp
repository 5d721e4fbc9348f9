// Heading tables of the record files and the heads HEADOUT writes: heading
// lines in every form, column dictionaries, pesticide and BMP headings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "output_head_fixture.hpp"

using namespace okav;
using okav_test::fixed_page_heading;
using okav_test::fixture_title_block;

namespace {

// Every heading of each table in table order, as the tables list them.
const std::string kAllHru =
    "  PRECIPmm" " SNOFALLmm" " SNOMELTmm" "     IRRmm" "     PETmm" "      ETmm" " SW_INITmm"
    "  SW_ENDmm" "    PERCmm" " GW_RCHGmm" " DA_RCHGmm" "   REVAPmm" "  SA_IRRmm" "  DA_IRRmm"
    "   SA_STmm" "   DA_STmm" "SURQ_GENmm" "SURQ_CNTmm" "   TLOSSmm" " LATQGENmm" "    GW_Qmm"
    "    WYLDmm" "   DAILYCN" " TMP_AVdgC" " TMP_MXdgC" " TMP_MNdgC" "SOL_TMPdgC" "SOLARMJ/m2"
    "  SYLDt/ha" "  USLEt/ha" "N_APPkg/ha" "P_APPkg/ha" "NAUTOkg/ha" "PAUTOkg/ha" " NGRZkg/ha"
    " PGRZkg/ha" "NCFRTkg/ha" "PCFRTkg/ha" "NRAINkg/ha" " NFIXkg/ha" " F-MNkg/ha" " A-MNkg/ha"
    " A-SNkg/ha" " F-MPkg/ha" "AO-LPkg/ha" " L-APkg/ha" " A-SPkg/ha" " DNITkg/ha" "  NUPkg/ha"
    "  PUPkg/ha" " ORGNkg/ha" " ORGPkg/ha" " SEDPkg/ha" "NSURQkg/ha" "NLATQkg/ha" " NO3Lkg/ha"
    "NO3GWkg/ha" " SOLPkg/ha" " P_GWkg/ha" "    W_STRS" "  TMP_STRS" "    N_STRS" "    P_STRS"
    "  BIOMt/ha" "       LAI" "   YLDt/ha" "  BACTPct " "  BACTLPct" " WTAB CLIm" " WTAB SOLm"
    "     SNOmm" " CMUPkg/ha" "CMTOTkg/ha" "   QTILEmm" " TNO3kg/ha" " LNO3kg/ha" "  GW_Q_Dmm"
    " LATQCNTmm";
// Adjacent literals join into one string that is cut by position alone: heading k takes characters
// 10 * (k - 1) to 10 * k - 1, so every piece must be exactly 10 characters, blanks included. A
// lost blank would shift all headings after it. Here 22 headings make 220 characters.
const std::string kAllSub =
    "  PRECIPmm" " SNOMELTmm" "     PETmm" "      ETmm" "      SWmm" "    PERCmm" "    SURQmm"
    "    GW_Qmm" "    WYLDmm" "  SYLDt/ha" " ORGNkg/ha" " ORGPkg/ha" "NSURQkg/ha" " SOLPkg/ha"
    " SEDPkg/ha" " LAT Q(mm)" "LATNO3kg/h" "GWNO3kg/ha" "CHOLAmic/L" "CBODU mg/L" " DOXQ mg/L"
    " TNO3kg/ha";
// Reach headings are 12 wide instead of 10; 45 of them make 540 characters.
const std::string kAllRch =
    "  FLOW_INcms" " FLOW_OUTcms" "     EVAPcms" "    TLOSScms" "  SED_INtons" " SED_OUTtons"
    "SEDCONCmg/kg" "   ORGN_INkg" "  ORGN_OUTkg" "   ORGP_INkg" "  ORGP_OUTkg" "    NO3_INkg"
    "   NO3_OUTkg" "    NH4_INkg" "   NH4_OUTkg" "    NO2_INkg" "   NO2_OUTkg" "   MINP_INkg"
    "  MINP_OUTkg" "   CHLA_INkg" "  CHLA_OUTkg" "   CBOD_INkg" "  CBOD_OUTkg" "  DISOX_INkg"
    " DISOX_OUTkg" " SOLPST_INmg" "SOLPST_OUTmg" " SORPST_INmg" "SORPST_OUTmg" "  REACTPSTmg"
    "    VOLPSTmg" "  SETTLPSTmg" "RESUSP_PSTmg" "DIFFUSEPSTmg" "REACBEDPSTmg" "   BURYPSTmg"
    "   BED_PSTmg" " BACTP_OUTct" "BACTLP_OUTct" "  CMETAL#1kg" "  CMETAL#2kg" "  CMETAL#3kg"
    "     TOT Nkg" "     TOT Pkg" " NO3ConcMg/l";
// Also 12 wide: 41 headings, 492 characters.
const std::string kAllRsv =
    "    VOLUMEm3" "  FLOW_INcms" " FLOW_OUTcms" "    PRECIPm3" "      EVAPm3" "   SEEPAGEm3"
    "  SED_INtons" " SED_OUTtons" " SED_CONCppm" "   ORGN_INkg" "  ORGN_OUTkg" " RES_ORGNppm"
    "   ORGP_INkg" "  ORGP_OUTkg" " RES_ORGPppm" "    NO3_INkg" "   NO3_OUTkg" "  RES_NO3ppm"
    "    NO2_INkg" "   NO2_OUTkg" "  RES_NO2ppm" "    NH3_INkg" "   NH3_OUTkg" "  RES_NH3ppm"
    "   MINP_INkg" "  MINP_OUTkg" " RES_MINPppm" "   CHLA_INkg" "  CHLA_OUTkg" "SECCHIDEPTHm"
    "   PEST_INmg" "  REACTPSTmg" "    VOLPSTmg" "  SETTLPSTmg" "RESUSP_PSTmg" "DIFFUSEPSTmg"
    "REACBEDPSTmg" "   BURYPSTmg" "  PEST_OUTmg" "PSTCNCWmg/m3" "PSTCNCBmg/m3";
// 10 wide again: 14 PND headings, 14 WET headings and 12 that close the line, 40 in all and 400
// characters.
const std::string kAllWtr =
    "  PNDPCPmm" "  PND_INmm" "PSED_It/ha" "  PNDEVPmm" "  PNDSEPmm" " PND_OUTmm" "PSED_Ot/ha"
    " PNDVOLm^3" "PNDORGNppm" " PNDNO3ppm" "PNDORGPppm" "PNDMINPppm" "PNDCHLAppm" "  PNDSECIm"
    "  WETPCPmm" "  WET_INmm" "WSED_It/ha" "  WETEVPmm" "  WETSEPmm" " WET_OUTmm" "WSED_Ot/ha"
    " WETVOLm^3" "WETORGNppm" " WETNO3ppm" "WETORGPppm" "WETMINPppm" "WETCHLAppm" "  WETSECIm"
    "  POTPCPmm" "  POT_INmm" "OSED_It/ha" "  POTEVPmm" "  POTSEPmm" " POT_OUTmm" "OSED_Ot/ha"
    " POTVOLm^3" "  POT_SAha" "HRU_SURQmm" "PLANT_ETmm" " SOIL_ETmm";

// The headings in the heading line: a blank before the headings of the
// printed positions whose value fields start with one (HRU 67-68, subbasin
// 19), as in the records.
std::string with_blanks(const std::string& all, std::size_t w, std::initializer_list<int> at) {
  // The positions in the list count from 1 and k from 0, hence the k + 1. The length must be a
  // multiple of w, or the last heading comes out short. Blanks add up along the line: with {67,
  // 68} and width 10, heading 67 starts at offset 660 + 1 and heading 68 at 670 + 2.
  std::string line;
  for (std::size_t k = 0; k * w < all.size(); ++k) {
    for (int p : at)
      if (static_cast<std::size_t>(p) == k + 1) line.push_back(' ');
    line += all.substr(k * w, w);
  }
  return line;
}
// 780 characters of headings and two blanks, 782 in all.
const std::string kHruLine = with_blanks(kAllHru, 10, {67, 68});
const std::string kSubLine = with_blanks(kAllSub, 10, {19});

// The leading labels; the dated forms count the blank that ends the date.
const std::string kHruPeriod = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2";
// 51 characters against the 44 of the period form, so every value heading moves seven columns to
// the right.
const std::string kHruDated = "LULC  HRU       GIS  SUB  MGT MO DA   YR    AREAkm2";
const std::string kSubPeriod = "       SUB      GIS  MON   AREAkm2";
const std::string kSubDated = "       SUB      GIS MO DA   YR    AREAkm2";
const std::string kRchPeriod = "       RCH      GIS   MON     AREAkm2";
const std::string kRchDated = "       RCH      GIS  MO DA   YR      AREAkm2";
// DAY and DET stand in the place of MON, which makes the labels 43 characters long.
const std::string kRchSubdaily = "       RCH      GIS   DAY   DET     AREAkm2";
// Reservoir labels carry neither GIS nor area and have one form only; what changes with the print
// code is the end of the line.
const std::string kRsv = "           RES  MON";

// A newline at the end of the text gives no extra empty entry, so back() is the last line written.
// An empty file gives an empty vector, on which back() must not be called.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Gives each test freshly opened output files and a selection that prints every heading in table
// order. Tests change the switches or the selection, call HEADOUT and compare whole files.
class HeadoutTest : public okav_test::OutputHeadTest {
 protected:
  void SetUp() override {
    OutputHeadTest::SetUp();
    // A skip in the base SetUp only leaves that function, so this one has to stop by itself before
    // it touches state or files.
    if (IsSkipped()) return;
    read_start_clock();
    open_record_files();
    // The default selection, as the control-file reader fills it.
    for (int k = 1; k <= 78; ++k) IPDVAS(k) = k;
    for (int k = 1; k <= 22; ++k) IPDVAB(k) = k;
    for (int k = 1; k <= 45; ++k) IPDVAR(k) = k;
    HRU_OUT_COUNT = 78, SUB_OUT_COUNT = 22, REACH_OUT_COUNT = 45;
  }
  // Static and separate from SetUp because tests that run HEADOUT several times call it before
  // each round: the comparisons expect one head per file, and HEADOUT leaves dictionary files
  // closed.
  static void open_record_files() {
    for (auto [f, name] : std::initializer_list<std::pair<io::OutFile*, const char*>>{
             {&io::HRU_OUT_FILE, "output.hru"},   {&io::HRU2_OUT_FILE, "output2.hru"},
             {&io::SUB_OUT_FILE, "output.sub"},   {&io::RCH_OUT_FILE, "output.rch"},
             {&io::RCH2_OUT_FILE, "output2.rch"}, {&io::RSV_OUT_FILE, "output.rsv"},
             {&io::RSV2_OUT_FILE, "output2.rsv"}, {&io::WTR_OUT_FILE, "output.wtr"},
             {&io::PEST_OUT_FILE, "output.pst"},  {&io::HRU_DICT_FILE, "hru.dat"},
             {&io::SUB_DICT_FILE, "sub.dat"},     {&io::RCH_DICT_FILE, "rch.dat"},
             {&io::RSV_DICT_FILE, "rsv.dat"},     {&io::SEDFIL_BMP_FILE, "bmp-sedfil.out"},
             {&io::RI_BMP_FILE, "bmp-ri.out"}})
      f->open_required(name);
  }
  // The head of a record file: page heading, title block, two empty lines
  // and the heading line.
  static std::string headed(const std::string& line) {
    return fixed_page_heading() + fixture_title_block() + "\n\n" + line + "\n";
  }
  // What a record file holds when its form has no heading line: the two empty lines are missing as
  // well. The pesticide file also begins this way, its own headings following directly.
  static std::string page_only() { return fixed_page_heading() + fixture_title_block(); }
};

TEST_F(HeadoutTest, HeadingTablesAndColumnStarts) {
  HEADER();
  struct Table {
    // All tables store 13-character entries, whatever width their headings have in the line, so
    // one loop can check the five of them.
    const Array1<Text<13>>& entries;
    const std::string& all;
    int width;
  };
  const Table tables[] = {{HEDS, kAllHru, 10}, {HEDB, kAllSub, 10}, {HEDR, kAllRch, 12},
                          {HEDRSV, kAllRsv, 12}, {HEDWTR, kAllWtr, 10}};
  for (const Table& t : tables) {
    // Checked first because the substr calls below cut by position: with too short a string they
    // would compare the wrong pieces or throw. For the reaches this is 12 * 45 = 540.
    ASSERT_EQ(t.all.size(), static_cast<size_t>(t.width * t.entries.extent(1)));
    for (int k = 1; k <= t.entries.extent(1); ++k) {
      const std::string slot(t.entries(k).view());
      EXPECT_EQ(slot.substr(0, static_cast<size_t>(t.width)),
                t.all.substr(static_cast<size_t>(t.width * (k - 1)), static_cast<size_t>(t.width)))
          << k;
      // The rest of each entry must be blank: three characters after a heading of 10, one after a
      // heading of 12.
      EXPECT_EQ(slot.substr(static_cast<size_t>(t.width)),
                std::string(static_cast<size_t>(13 - t.width), ' '));
    }
  }
  // Nine characters of text, the heading's own trailing blank and three blanks of filling.
  EXPECT_EQ(std::string(HEDS(67).view()), "  BACTPct    ");
  EXPECT_EQ(std::string(HEDS(1).view().substr(0, 12)), "  PRECIPmm  ");
  EXPECT_EQ(std::string(HEDR(1).view().substr(0, 12)), "  FLOW_INcms");
  EXPECT_EQ(std::string(HEDB(17).view()), "LATNO3kg/h   ");
  EXPECT_EQ(ICOLS(1), 43);
  // The blanks before HRU values 67 and 68 and before subbasin value 19 are
  // counted from there on.
  EXPECT_EQ(ICOLS(66), 693);
  // Without the extra blank this would be 43 + 66 * 10 = 703. The next start has both blanks
  // before it: 43 + 67 * 10 + 2 = 715.
  EXPECT_EQ(ICOLS(67), 704);
  EXPECT_EQ(ICOLS(68), 715);
  EXPECT_EQ(ICOLS(78), 815);
  EXPECT_EQ(ICOLB(18), 205);
  EXPECT_EQ(ICOLB(19), 216);
  EXPECT_EQ(ICOLB(22), 246);
  EXPECT_EQ(ICOLR(45), 566);
  // The reach starts go on past the 45 headings, at the same step: 38 + 60 * 12 = 758.
  EXPECT_EQ(ICOLR(61), 758);
  EXPECT_EQ(ICOLR(62), 0);  // left unset
  EXPECT_EQ(ICOLRSV(1), 38);
  EXPECT_EQ(ICOLRSV(41), 518);
}

// The default selection: every heading line whole, whatever its length.
TEST_F(HeadoutTest, HeadingLinesOfTheDefaultSelection) {
  HEADOUT();
  EXPECT_EQ(file("output.hru"), headed(kHruPeriod + kHruLine));
  EXPECT_EQ(file("output.sub"), headed(kSubPeriod + kSubLine));
  EXPECT_EQ(file("output.rch"), headed(kRchPeriod + kAllRch));
  EXPECT_EQ(file("output.rsv"), headed(kRsv + kAllRsv));
  const std::vector<std::pair<const char*, size_t>> lengths = {
      {"output.hru", 826}, {"output.sub", 255}, {"output.rch", 577}, {"output.rsv", 511}};
  // Lengths worked out apart from the strings above, as labels, headings and blanks: 44 + 780 + 2,
  // 34 + 220 + 1, 37 + 540 and 19 + 492.
  for (const auto& [name, length] : lengths) EXPECT_EQ(lines_of(file(name)).back().size(), length);
  // Entry 16 runs straight into entry 17; entries 67 and 68 stand over the
  // records' blank and E10.5 fields, 67 with its trailing blank.
  const std::string hru = lines_of(file("output.hru")).back();
  EXPECT_EQ(hru.substr(44 + 150, 20), "   DA_STmmSURQ_GENmm");
  EXPECT_EQ(hru.substr(44 + 660, 22), "   BACTPct    BACTLPct");
  // Offset 214 is column 215, which holds the extra blank; the heading itself starts in column
  // 216, as ICOLB(19) says.
  EXPECT_EQ(lines_of(file("output.sub")).back().substr(34 + 180, 11), " CHOLAmic/L");
  // These files are open too, but with the switches at their defaults they get nothing, not even a
  // page heading.
  for (const char* name : {"output2.hru", "output2.rch", "output2.rsv", "output.wtr", "output.pst"})
    EXPECT_EQ(file(name), "") << name;
}

TEST_F(HeadoutTest, ColumnDictionaries) {
  // Only the first two places of the list count now; the entries from 3 on keep their SetUp values
  // and must not show up in the output.
  IPDVAS(1) = 5, IPDVAS(2) = 1;
  HRU_OUT_COUNT = 2;
  HEADOUT();
  EXPECT_FALSE(io::HRU_DICT_FILE.is_open());
  EXPECT_FALSE(io::RSV_DICT_FILE.is_open());
  // Each line gives heading, start column and width. Lines follow the selection, but the start
  // belongs to the table entry: heading 5 starts at 43 + 4 * 10 = 83 although it is printed first.
  EXPECT_EQ(file("hru.dat"),
            "     PETmm                83      10\n"
            "  PRECIPmm                43      10\n");
  const auto sub = lines_of(file("sub.dat"));
  ASSERT_EQ(sub.size(), 22u);
  EXPECT_EQ(sub[0], "  PRECIPmm                35      10");
  EXPECT_EQ(sub[18], "CHOLAmic/L               216      10");
  EXPECT_EQ(sub[21], " TNO3kg/ha               246      10");
  const auto rch = lines_of(file("rch.dat"));
  ASSERT_EQ(rch.size(), 45u);
  EXPECT_EQ(rch[0], "  FLOW_INcms              38      12");
  EXPECT_EQ(rch[44], " NO3ConcMg/l             566      12");
  const auto rsv = lines_of(file("rsv.dat"));
  // The reservoir dictionary has 18 lines, not the table's 41. They run from the table's second
  // heading at 38 to its nineteenth at 38 + 17 * 12 = 242.
  ASSERT_EQ(rsv.size(), 18u);
  EXPECT_EQ(rsv[0], "  FLOW_INcms              38      12");
  EXPECT_EQ(rsv[17], "    NO2_INkg             242      12");
  // The selection's headings in list order: HEDS(5) in 45-54, HEDS(1) in 55-64.
  EXPECT_EQ(file("output.hru"), headed(kHruPeriod + "     PETmm" + "  PRECIPmm"));
}

TEST_F(HeadoutTest, DefaultHruDictionary) {
  HEADOUT();
  const auto hru = lines_of(file("hru.dat"));
  ASSERT_EQ(hru.size(), 78u);
  EXPECT_EQ(hru[0], "  PRECIPmm                43      10");
  EXPECT_EQ(hru[66], "  BACTPct                704      10");
  EXPECT_EQ(hru[67], "  BACTLPct               715      10");
  EXPECT_EQ(hru[77], " LATQCNTmm               815      10");
}

// Heading forms by the daily-print switch, the print code and the run variant.
TEST_F(HeadoutTest, HeadingFormsBySwitches) {
  // One setting of the four switches with the labels expected in the three main files, and whether
  // the output2 files get heads.
  struct Case {
    int force, freq, variant, time_step;
    std::string hru, sub, rch;  // the form's labels; "" for no heading line
    bool second_set;
  };
  // Force 1 gives dated forms, force 2 drops the HRU and subbasin heading lines. The reach form
  // becomes subdaily when print code 3 meets time step 3, under force 0 as well as 2. Only variant
  // 1 brings the second set.
  const Case cases[] = {
      {0, 0, 0, 0, kHruPeriod, kSubPeriod, kRchPeriod, false},
      {1, 1, 0, 0, kHruDated, kSubDated, kRchDated, false},
      {2, 1, 0, 0, "", "", "", false},
      {2, 3, 0, 3, "", "", kRchSubdaily, false},
      // Print code 3 without step routing gives daily reach records.
      {2, 3, 0, 2, "", "", "", false},
      {0, 3, 0, 0, kHruPeriod, kSubPeriod, kRchPeriod, false},
      {0, 3, 1, 3, kHruPeriod, kSubPeriod, kRchSubdaily, true},
      {0, 3, 1, 1, kHruPeriod, kSubPeriod, kRchPeriod, true},
      {1, 1, 1, 0, kHruDated, kSubDated, kRchDated, true},
      {0, 0, 2, 0, kHruPeriod, kSubPeriod, kRchPeriod, false},
  };
  for (const Case& c : cases) {
    open_record_files();
    // All four switches are set in every round, since values from the case before would otherwise
    // remain.
    DAILY_PRINT_FORCE_FLAG = c.force;
    PRINT_FREQ_OPTION = c.freq;
    RUN_VARIANT_OPTION = c.variant;
    TIME_STEP_OPTION = c.time_step;
    HEADOUT();
    const std::string at = "force " + std::to_string(c.force) + " freq " +
                           std::to_string(c.freq) + " variant " + std::to_string(c.variant) +
                           " time step " + std::to_string(c.time_step);
    EXPECT_EQ(file("output.hru"), c.hru.empty() ? page_only() : headed(c.hru + kHruLine)) << at;
    EXPECT_EQ(file("output.sub"), c.sub.empty() ? page_only() : headed(c.sub + kSubLine)) << at;
    EXPECT_EQ(file("output.rch"), c.rch.empty() ? page_only() : headed(c.rch + kAllRch)) << at;
    // Daily reservoir records end with the year.
    const std::string rsv = kRsv + kAllRsv + (c.freq == 1 ? " YEAR" : "");
    // The reservoir heading line is there in every case, even where force 2 leaves the other files
    // with the page heading and title block alone.
    EXPECT_EQ(file("output.rsv"), headed(rsv)) << at;
    // The second set keeps the period forms.
    EXPECT_EQ(file("output2.hru"), c.second_set ? headed(kHruPeriod + kHruLine) : "") << at;
    // In the case with variant 1 and time step 3 the main reach file has the DAY and DET labels
    // while this one still has MON.
    EXPECT_EQ(file("output2.rch"), c.second_set ? headed(kRchPeriod + kAllRch) : "") << at;
    // Unlike the other two of the set, this file follows the print code: it ends with YEAR
    // whenever the main reservoir file does.
    EXPECT_EQ(file("output2.rsv"), c.second_set ? headed(rsv) : "") << at;
    EXPECT_EQ(lines_of(file("hru.dat")).size(), 78u) << at;  // dictionaries whatever the form
    // 51 characters of dated labels and 782 of headings.
    if (c.force == 1) {
      EXPECT_EQ(lines_of(file("output.hru")).back().size(), 833u);
    }
  }
}

TEST_F(HeadoutTest, WaterBodyHeading) {
  // Only the value 1 turns the heading on, so 2 must leave the file empty. The 1 comes last
  // because the length check after the loop reads the file of the final round: 44 + 40 * 10 = 444.
  for (int flag : {0, 2, 1}) {
    open_record_files();
    POTHOLE_PRINT_FLAG = flag;
    HEADOUT();
    EXPECT_EQ(file("output.wtr"), flag == 1 ? headed(kHruPeriod + kAllWtr) : "") << flag;
  }
  EXPECT_EQ(lines_of(file("output.wtr")).back().size(), 444u);
}

TEST_F(HeadoutTest, PesticideHeading) {
  const std::string none =
      "Pesticide loadings to main channel by HRU\n\nPesticide #\nPesticide name:      \n"
      "    GISnum YEAR MON\n";
  // Any of the nonzero values tried prints the heading, unlike the pothole switch. With no
  // pesticides in use the three lines stop after their labels.
  for (int flag : {0, 1, 2}) {
    open_record_files();
    PESTICIDE_PRINT_FLAG = flag;
    PEST_USED_COUNT = 0;
    HEADOUT();
    EXPECT_EQ(file("output.pst"), flag == 0 ? "" : page_only() + none) << flag;
  }
  // One pesticide, number 7: digits in columns 32 and 54, labels in 27-52.
  open_record_files();
  PESTICIDE_PRINT_FLAG = 1;
  PEST_USED_COUNT = 1;
  // The first pesticide in use is number 7 of the database, and the name is looked up by that
  // number. Number and name appear twice, over the soluble and the sorbed column, the name cut to
  // 16 characters.
  NPNO(1) = 7;
  PNAME(7) = "Atrazine-extra-long";
  HEADOUT();
  EXPECT_EQ(file("output.pst"),
            page_only() +
                "Pesticide loadings to main channel by HRU\n\n"
                "Pesticide #" "                  " "  7" " " "                  " "  7\n"
                "Pesticide name:      " "Atrazine-extra-l" " " "Atrazine-extra-l\n"
                "    GISnum YEAR MON" "       " "SOLUBLE mg       SORBED mg\n");
}

// More pesticides than a line holds: the repeated part goes on.
TEST_F(HeadoutTest, PesticideHeadingContinuesAfter125) {
  // The test needs room for 126 pesticides in use, so the state is allocated anew. Two database
  // entries are enough because the numbers below alternate between them.
  reset_state();
  okav_test::allocate_state({.pest_use = 126, .pest_db = 2});
  VERSION_BANNER = "OKAV Nov 14 2012    VER 2012/Rev 582";
  open_record_files();
  PESTICIDE_PRINT_FLAG = 1;
  PEST_USED_COUNT = 126;
  // Odd places get number 2 and even ones number 1, so the 126th, alone on the continuation lines,
  // is number 1, "first".
  for (int j = 1; j <= 126; ++j) NPNO(j) = j % 2 + 1;
  PNAME(1) = "first";
  PNAME(2) = "second";
  HEADOUT();
  const auto lines = lines_of(file("output.pst"));
  // Must stop the test on failure: n is unsigned, and n - 6 would wrap round to a huge index.
  ASSERT_GE(lines.size(), 6u);
  const size_t n = lines.size();
  // number, name and label lines, each followed by its continuation
  EXPECT_EQ(lines[n - 6].size(), 10u + 44u * 125u);
  // The continuation carries no label and no leading separator: 18 + 3 + 19 + 3 = 43 characters
  // for one pesticide.
  EXPECT_EQ(lines[n - 5], std::string(18, ' ') + "  1" + std::string(19, ' ') + "  1");
  // The 21-character label and 33 for the first pesticide, then 34 for each of the other 124,
  // whose names follow a separating blank: 54 + 34 * 124 = 20 + 34 * 125.
  EXPECT_EQ(lines[n - 4].size(), 20u + 34u * 125u);
  EXPECT_EQ(lines[n - 3], "first           " " " "first           ");
  // Each pair of labels takes 26 characters and 8 blanks up to the next pair. The blanks after the
  // last pair are not written, hence the - 8.
  EXPECT_EQ(lines[n - 2].size(), 19u + 7u + 34u * 125u - 8u);
  EXPECT_EQ(lines[n - 1], "SOLUBLE mg       SORBED mg");
}

TEST_F(HeadoutTest, UrbanBmpHeadingsFollowTheConfiguration) {
  // Stands for configuration text already in the files: HEADOUT has to add its headings after it
  // and not start the files again.
  io::SEDFIL_BMP_FILE.write_line("Sed-Fil Basins Configuration");
  io::RI_BMP_FILE.write_line("Retention-Irrigation Basins Configuration");
  HEADOUT();
  const std::string rule =
      "------------------------------   ---------------------- Sedimentation Pond "
      "--------------------------   ---------------------------- Sand Filter "
      "-------------------------";
  ASSERT_EQ(rule.size(), 170u);
  const std::string pond =
      "   inflw(m3)  outflw(m3)  bypass(m3)   sedin(kg)  sedout(kg) sbypass(kg)";
  // The six columns of 12 characters come twice, first for the sedimentation pond and then for the
  // sand filter, as the rule line above them names them.
  EXPECT_EQ(file("bmp-sedfil.out"), "Sed-Fil Basins Configuration\nSED-FIL Basins output\n" + rule +
                                        "\n  year   day  time   sub SFnum" + pond + pond + "\n");
  // This heading has a title and a column line but no rule line, as there is only one group of
  // columns.
  EXPECT_EQ(file("bmp-ri.out"),
            "Retention-Irrigation Basins Configuration\nRetention-Irrigation output\n"
            "  year   day  time   sub RInum   inflw(m3) qbypass(m3)  pmpflw(m3)   sedin(kg)"
            " sbypass(kg)  pmpsed(kg)\n");
}

}  // namespace
