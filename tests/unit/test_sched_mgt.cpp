// The management dispatcher: each operation code's registers, the acting
// routine it calls, its line in the management log, and planting.
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/land.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
using okav_test::ScratchDir;

namespace {

// Holds the routine names that stand_in is asked about, in call order. SetUp empties it, and the
// register test empties it again before each case, so every comparison sees one dispatch at a
// time.
std::vector<std::string> called;

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
// Stands in for the acting routines of the other processes, leaving what
// each would leave for the log line.
bool stand_in(const char* routine) {
  const std::string name = routine;
  const int j = CUR_HRU;
  // True lets the real routine run, so the dispatcher and planting do their own work. Both return
  // before the push, which is why the expected lists of calls begin with FERT although entry 1 is
  // a planting.
  if (name == "SCHED_MGT" || name == "PLANTOP") return true;
  called.push_back(name);
  // The three nonzero amounts differ, so a swapped column in the FERT log line shows: it must end
  // in 45.50, 4.50, 0.00, 10.25, 0.00.
  if (name == "FERT") {
    FERT_NO3_APP = 45.5f;
    FERT_NH3_APP = 4.5f;
    FERT_ORGN_APP = 0.0f;
    FERT_MINP_APP = 10.25f;
    FERT_ORGP_APP = 0.0f;
  } else if (name == "IRRSUB") {
    // Makes the operation's source the HRU's current one, as the log line ends with source and
    // number (5 and 3). It also overwrites IRRSC for later cases of the register test.
    IRRSC(j) = IRR_SC(j);
    IRRNO(j) = IRR_NO(j);
  } else if (name == "GRAZE") {
    // Matches the 20 eaten and 5 trampled of the log test's grazing entry: 2500 - 25 gives the
    // 2475.00 of the GRAZE line.
    BIO_MS(j) -= 25.0f;
  } else if (name == "HARVESTOP") {
    // Yield and lost biomass agree: 2475 - 800 leaves the 1675.00 printed on both harvest lines.
    YIELD_DAY = 800.0f;
    BIO_MS(j) -= 800.0f;
  } else if (name == "HARVKILLOP" || name == "KILLOP") {
    // A kill yields nothing of its own, so YIELD_DAY is left as it was; harvest and kill reports
    // 4000.
    YIELD_DAY = name == "KILLOP" ? YIELD_DAY : 4000.0f;
    BIO_MS(j) = 0.0f;
    IGRO(j) = 0;
    if (name == "KILLOP") PHUACC(j) = 0.0f;
  }
  // False means the routine has been replaced: its body is not to run, and the values left above
  // are what the dispatcher goes on with.
  return false;
}
#endif

// Fixture with one HRU, four soil layers and two plants, and stand_in hooked into the management
// probe. Tests write schedule entries with entry(), point NOP at one and call SCHED_MGT;
// log_lines() reads back what was logged.
struct Dispatcher : ::testing::Test {
  ScratchDir dir{"sched_mgt"};
  void SetUp() override {
#ifndef OKAV_CHECKED
    // Skipping in SetUp keeps the test bodies from running, but GoogleTest still calls TearDown,
    // which therefore has to cope with state that was never allocated here.
    GTEST_SKIP() << "the management probe exists in checked builds only";
#else
    reset_state();
    // mgt_ops must cover the longest schedule, the 17 entries of the log test, and plant_db the
    // two crops named below.
    okav_test::allocate_state({.hru = 1, .layer = 4, .mgt_ops = 20, .plant_db = 2});
    // The log is opened and looked for by its bare name, so the working directory must be the
    // scratch one before a test starts.
    dir.enter();
    CUR_HRU = 1;
    // The subbasin number doubles as the default irrigation source number: an entry that gives
    // none must end up with 3. Year, month and day below fill the head of each log line.
    HRU_SUB(1) = 3;
    SUBNUM(1) = "00003";
    HRUNO(1) = "0002";
    CUR_YEAR = 2003;
    CUR_MONTH = 5;
    CALENDAR_DAY = 125;
    SOL_NLY(1) = 4;
    // The bottom at 1000 caps the rooting depth in the planting test: CORN with 2.0 would reach
    // 2000 and is held at 1000, while SOYB with 0.6 gets 600.
    const float z[] = {10.0f, 300.0f, 600.0f, 1000.0f};
    for (int l = 1; l <= 4; ++l) SOL_Z(l, 1) = z[l - 1];
    CPNM(1) = "CORN";
    CPNM(2) = "SOYB";
    RDMX(1) = 2.0f;
    RDMX(2) = 0.6f;
    // Two crops in the rotation, so planting moves ICR from 1 to 2 and from 2 back to 1.
    ICRMX(1) = 2;
    ICR(1) = 1;
    PHUBASE(1) = 0.25f;
    PHUACC(1) = 0.5f;
    SOL_SW(1) = 150.75f;
    BIO_MS(1) = 2500.0f;
    SOL_RSD(1, 1) = 1000.5f;
    SOL_SUMNO3(1) = 35.25f;
    SOL_SUMSOLP(1) = 12.5f;
    called.clear();
    management_step_probe = stand_in;
#endif
  }
  void TearDown() override {
#ifdef OKAV_CHECKED
    // The probe is a global pointer that outlives the fixture; left set, it would go on replacing
    // routines in tests that run later.
    management_step_probe = nullptr;
#endif
    io::MGT_OUT_FILE.close();
    reset_state();
  }
  // Entry k: code, integer parameters 1-3, real parameters 4-9, parameter 10.
  static void entry(int k, int code, std::vector<int> ints, std::vector<float> reals,
                    float p10 = 0.0f) {
    // Short lists are padded with zeros, so a parameter left out of a case reads as 0, the value
    // that brings in many of the defaults. Longer lists would be cut without notice.
    ints.resize(3, 0);
    reals.resize(6, 0.0f);
    MGTOP(k, 1) = code;
    MGT1IOP(k, 1) = ints[0];
    MGT2IOP(k, 1) = ints[1];
    MGT3IOP(k, 1) = ints[2];
    MGT4OP(k, 1) = reals[0];
    MGT5OP(k, 1) = reals[1];
    MGT6OP(k, 1) = reals[2];
    MGT7OP(k, 1) = reals[3];
    MGT8OP(k, 1) = reals[4];
    MGT9OP(k, 1) = reals[5];
    MGT10IOP(k, 1) = p10;
    // Only ever raised, so rewriting entry 1 does not shorten a schedule that already has a second
    // entry.
    NOPMX(1) = std::max(NOPMX(1), k);
  }
  static std::vector<std::string> log_lines() {
    // The file is still open for writing, so buffered lines must reach the disk before it is read.
    io::MGT_OUT_FILE.flush();
    std::ifstream in("output.mgt");
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
  }
};

}  // namespace

// One operation of each code, carried out one after another as a schedule
// would; the lines of the log byte for byte.
TEST_F(Dispatcher, LogLinesOfEveryOperation) {
  MGT_OUTPUT_FLAG = 1;
  ASSERT_TRUE(io::MGT_OUT_FILE.open("output.mgt"));
  FERTNM(1) = "Elem-N";
  TILLNM(1) = "FALLDSK";
  EFFMIX(1) = 0.55f;
  PNAME(1) = "Atrazine-desethyl";
  HVSTI(1) = 0.5f;
  CNYLD(1) = 0.0125f;
  BIO_E(1) = 40.0f;

  entry(1, 1, {1, 0, 0}, {1500.0f, 0.5f});          // plant, leaf area 0.5, no biomass
  entry(2, 3, {1}, {150.0f, 0.0f});                  // fertiliser, no surface share
  entry(3, 6, {1}, {0.0f});                          // tillage, no curve number
  entry(4, 2, {0, 5}, {25.4f, 0.0f, 0.0f, 0.1f});    // irrigation from outside
  entry(5, 4, {1}, {1.25f, 0.0f});                   // pesticide sprayed
  entry(6, 9, {3, 1}, {20.0f, 5.0f, 0.0f});          // grazing, manure by default
  entry(7, 7, {0, 0}, {0.0f, 0.0f});                 // harvest by cutting
  entry(8, 5, {}, {0.0f, 0.0f, 0.0f});               // harvest and kill
  entry(9, 10, {0, 0}, {0.9f, 1.2f, 0.0f}, 0.0f);    // automatic irrigation settings
  entry(10, 11, {1, 0}, {0.8f});                     // automatic fertilisation settings
  entry(11, 8, {}, {});                              // kill
  entry(12, 13, {1}, {});                            // release
  entry(13, 12, {}, {0.7f, 0.5f});                   // street sweeping
  entry(14, 16, {}, {1.5f});                         // burn, share above 1
  entry(15, 14, {5, 1, 3}, {50.0f});                 // continuous fertiliser
  entry(16, 15, {1, 12, 5}, {0.4f});                 // continuous pesticide
  entry(17, 17, {}, {});                             // year separator

  NOP(1) = 1;
  for (int k = 1; k <= 17; ++k) {
    // These values have to wait until entry 1 is done, because planting zeroes the stress sums
    // and, given a leaf area but no biomass, sets the biomass to 0.
    if (k == 2) {
      // The plant has grown since its planting, under some stress.
      BIO_MS(1) = 2500.0f;
      STRSN_SUM(1) = 1.5f;
      STRSP_SUM(1) = 0.25f;
      STRSTMP_SUM(1) = 3.0f;
      STRSW_SUM(1) = 10.75f;
    }
    // The HARV/KILL line must show 0.75 and biomass 1675 although both are 0 afterwards, so it
    // reports the plant as it stood before the routine.
    if (k == 8) PHUACC(1) = 0.75f;
    // Entry 8 cleared both values. The KILL line must show base 0.30 but biomass 0.00, not 100: it
    // is written after the routine has run and before the dispatcher clears PHUBASE, which the
    // following lines print as 0.00.
    if (k == 11) {
      PHUBASE(1) = 0.3f;
      BIO_MS(1) = 100.0f;
    }
    // Each call carries out one entry and moves NOP on by one; a fatal check stops the run before
    // a stuck counter repeats an operation.
    ASSERT_EQ(NOP(1), k);
    SCHED_MGT();
  }
  // The year separator does not move NOP on: it stays at 17 and YR_SKIP is set instead.
  EXPECT_EQ(NOP(1), 17);
  EXPECT_EQ(YR_SKIP(1), 1);
  EXPECT_EQ(called, (std::vector<std::string>{"FERT", "NEWTILLMIX", "IRRSUB", "APPLY", "GRAZE",
                                              "HARVESTOP", "HARVKILLOP", "KILLOP", "BURNOP"}));

  const std::string head = "00003 0002  2003     5   125";
  const std::string tail = "   1000.50     35.25     12.50";
  // The seven figures are PHUBASE, PHUACC, SOL_SW, BIO_MS, SOL_RSD, SOL_SUMNO3 and SOL_SUMSOLP,
  // ten characters each.
  const std::string grown = "      0.25      0.00    150.75   2500.00" + tail;
  const std::string bare = "      0.00      0.00    150.75      0.00" + tail;
  const std::string blank10 = "          ";
  const std::string sums = "      1.50      0.25      3.00     10.75      0.00";
  // Twelve lines for seventeen entries: the automatic and continuous settings (codes 10, 11, 14,
  // 15) and the year separator (17) log nothing.
  const std::vector<std::string> expected = {
      head + "           CORN          PLANT      0.25      0.00    150.75      0.00" + tail,
      head + "       Elem-N             FERT" + grown + blank10 + blank10 + "    150.00" +
          blank10 + "     45.50      4.50      0.00     10.25      0.00",
      head + "       FALLDSK         TILLAGE" + grown + blank10 + blank10 + blank10 +
          "      0.55",
      head + "                      IRRIGATE" + grown + blank10 + "     25.40" +
          std::string(70, ' ') + "      5      3",
      // The operation's own amount, before the application efficiency; the
      // 17-character name cut to its first 15.
      head + "Atrazine-deseth           PEST" + grown + blank10 + blank10 + "      1.25",
      head + "                         GRAZE      0.25      0.00    150.75   2475.00" + tail +
          blank10 + blank10 + "     19.00",
      head + "           CORN   HARVEST ONLY      0.25      0.00    150.75   1675.00" + tail +
          "    800.00" + blank10 + blank10 + blank10 + sums,
      head + "           CORN      HARV/KILL      0.25      0.75    150.75   1675.00" + tail +
          "   4000.00" + blank10 + blank10 + blank10 + sums,
      head + "                          KILL      0.30      0.00    150.75      0.00" + tail,
      head + "               RELEASE/IMPOUND" + bare,
      head + "                  STREET SWEEP" + bare,
      head + "                          BURN" + bare,
  };
  const auto lines = log_lines();
  // Fatal, because the checks below index the lines and would run past the end if some were
  // absent.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // 28 characters of head, 30 of names and 70 of figures make 128; irrigation adds 20 for its
  // amount column, 70 blanks and two 7-wide integers, 232 in all. The harvest line adds 40 and
  // five sums of 10, giving 218.
  EXPECT_EQ(lines[3].size(), 232u);
  EXPECT_EQ(lines[6].size(), 218u);
}

// The registers each code loads, with their defaults and limits, and the
// routine each calls.
TEST_F(Dispatcher, RegistersDefaultsAndRoutines) {
  // One dispatch: the entry to write, the routines expected in order, and a check of the registers
  // afterwards. State is not reset between cases, so their order matters.
  struct Case {
    const char* what;
    int code;
    std::vector<int> ints;
    std::vector<float> reals;
    float p10;
    std::vector<std::string> routines;
    std::function<void()> check;
  };
  IRRSC(1) = 4;
  const Case cases[] = {
      {"irrigation from a reach: nothing applied now, defaults", 2, {0, 1}, {30.0f, 0, 0.0f, 0.2f},
       0.0f, {}, [] {
         EXPECT_EQ(IRR_SC(1), 1);
         EXPECT_EQ(IRR_NO(1), 3);  // the HRU's subbasin
         EXPECT_EQ(IRRAMT(1), 30.0f);
         EXPECT_EQ(IRREFM(1), 1.0f);
         EXPECT_EQ(IRRSQ(1), 0.2f);
         // Reach water is only registered by this flag; the empty list of routines confirms that
         // IRRSUB was not called.
         EXPECT_EQ(IRR_FLAG(1), 1);
       }},
      {"automatic irrigation: defaults", 10, {0, 0}, {0.9f, 1.2f, 0.0f, 0.1f}, 0.0f, {}, [] {
         EXPECT_EQ(WSTRS_ID(1), 1);
         EXPECT_EQ(AUTO_WSTR(1), 0.9f);
         EXPECT_EQ(IRR_EFF(1), 1.0f);
         EXPECT_EQ(IRR_MX(1), 25.4f);
         EXPECT_EQ(IRR_ASQ(1), 0.1f);
         EXPECT_EQ(IRR_SCA(1), 4);  // the HRU's current source
         EXPECT_EQ(IRR_NOA(1), 3);
         EXPECT_EQ(IRRA_FLAG(1), 1);
       }},
      {"automatic irrigation: values kept", 10, {2, 1}, {12.0f, 0.75f, 30.0f}, 2.0f, {}, [] {
         EXPECT_EQ(WSTRS_ID(1), 2);
         EXPECT_EQ(IRR_EFF(1), 0.75f);
         EXPECT_EQ(IRR_MX(1), 30.0f);
         EXPECT_EQ(IRR_SCA(1), 1);
         EXPECT_EQ(IRR_NOA(1), 2);
       }},
      {"automatic irrigation: no efficiency is 1", 10, {}, {0.9f, 0.0f}, 0.0f, {},
       [] { EXPECT_EQ(IRR_EFF(1), 1.0f); }},
      {"irrigation from the shallow aquifer", 2, {0, 3}, {30.0f, 0, 0.5f}, 7.0f, {"IRRSUB"}, [] {
         // Parameter 10 names the source, so 7 replaces the subbasin default of 3.
         EXPECT_EQ(IRR_NO(1), 7);
         EXPECT_EQ(IRREFM(1), 0.5f);
       }},
      {"fertiliser without a surface share", 3, {1}, {100.0f, 0.0f}, 0.0f, {"FERT"}, [] {
         EXPECT_EQ(OP_FERT_ID, 1);
         EXPECT_EQ(OP_FERT_KG, 100.0f);
         EXPECT_EQ(OP_FERT_SURFACE, 0.2f);
       }},
      {"fertiliser share of exactly 1e-6", 3, {1}, {100.0f, 1e-6f}, 0.0f, {"FERT"},
       [] { EXPECT_EQ(OP_FERT_SURFACE, 0.2f); }},
      {"fertiliser share above 1 is held at 1", 3, {1}, {100.0f, 1.5f}, 0.0f, {"FERT"},
       [] { EXPECT_EQ(OP_FERT_SURFACE, 1.0f); }},
      {"automatic fertilisation: defaults, target yield of a low-index crop", 11, {1, 0},
       {0.8f, 0.0f, 0.0f, -0.5f, 1e-6f}, 0.0f, {}, [] {
         EXPECT_EQ(IAFRTTYP(1), 1);
         EXPECT_EQ(AUTO_NSTRS(1), 0.8f);
         EXPECT_EQ(AUTO_NAPP(1), 250.0f);
         EXPECT_EQ(AUTO_NYR(1), 350.0f);
         EXPECT_EQ(AUTO_EFF(1), 1.3f);
         EXPECT_EQ(AFRT_SURFACE(1), 0.8f);
         // A harvest index of 0.5 takes the factor 350: 350 * 0.0125 * 40 = 175. With an index of
         // 1, checked after the loop, the factor 1000 gives 500.
         EXPECT_EQ(TNYLDA(1), 350.0f * 0.0125f * 40.0f);
       }},
      {"automatic fertilisation: 1e-6 kept where only smaller values are replaced", 11, {1, 1},
       {0.8f, 1e-6f, 1e-6f, 1.1f, 0.5f}, 0.0f, {}, [] {
         EXPECT_EQ(NSTRESS(1), 1);
         // Here the limit is strict and 1e-6 itself survives, whereas a surface share of exactly
         // 1e-6 is replaced, by 0.8 in the case above and by 0.2 for plain fertiliser.
         EXPECT_EQ(AUTO_NAPP(1), 1e-6f);
         EXPECT_EQ(AUTO_NYR(1), 1e-6f);
         EXPECT_EQ(AUTO_EFF(1), 1.1f);
         EXPECT_EQ(AFRT_SURFACE(1), 0.5f);
       }},
      {"continuous fertiliser", 14, {5, 2, 3}, {50.0f}, 0.0f, {}, [] {
         EXPECT_EQ(FERT_DAYS(1), 5);
         EXPECT_EQ(CFRT_ID(1), 2.0f);
         EXPECT_EQ(IFRT_FREQ(1), 3);
         EXPECT_EQ(CFRT_KG(1), 50.0f);
         EXPECT_EQ(ICFRT(1), 1);
         // The fertiliser day count starts at 1, while the pesticide one, NDCPST, starts at 0.
         // Both interval counters start at the full frequency, here 3.
         EXPECT_EQ(NDCFRT(1), 1);
         EXPECT_EQ(IDAY_FERT(1), 3);
       }},
      {"pesticide", 4, {1}, {2.0f, 50.0f}, 0.0f, {"APPLY"}, [] {
         EXPECT_EQ(HRUPEST(1), 1);
         EXPECT_EQ(OP_PEST_ID, 1);
         EXPECT_EQ(OP_PEST_KG, 2.0f);
         EXPECT_EQ(OP_PEST_DEPTH, 50.0f);
       }},
      {"continuous pesticide", 15, {1, 12, 5}, {0.4f}, 0.0f, {}, [] {
         EXPECT_EQ(CPST_ID(1), 1.0f);
         EXPECT_EQ(PEST_DAYS(1), 12);
         EXPECT_EQ(IPST_FREQ(1), 5);
         EXPECT_EQ(CPST_KG(1), 0.4f);
         EXPECT_EQ(ICPST(1), 1);
         EXPECT_EQ(NDCPST(1), 0);
         EXPECT_EQ(IDAY_PEST(1), 5);
       }},
      {"grazing: manure 0.95 of the biomass eaten", 9, {3, 1}, {20.0f, 5.0f, -1.0f}, 0.0f,
       {"GRAZE"}, [] {
         EXPECT_EQ(GRZ_DAYS(1), 3);
         EXPECT_EQ(MANURE_ID(1), 1);
         EXPECT_EQ(BIO_EAT(1), 20.0f);
         EXPECT_EQ(BIO_TRMP(1), 5.0f);
         // A negative amount counts as not given: 0.95 * 20 = 19. The log test gets the same 19.00
         // from an amount of 0.
         EXPECT_EQ(MANURE_KG(1), 19.0f);
         EXPECT_EQ(NDEAT(1), 0);
         EXPECT_EQ(IGRZ(1), 1);
       }},
      {"grazing: manure given", 9, {3, 1}, {20.0f, 5.0f, 10.0f}, 0.0f, {"GRAZE"},
       [] { EXPECT_EQ(MANURE_KG(1), 10.0f); }},
      {"tillage", 6, {1}, {77.0f}, 0.0f, {"NEWTILLMIX"}, [] {
         EXPECT_EQ(OP_TILL_ID, 1);
         EXPECT_EQ(OP_CN2, 77.0f);
       }},
      {"harvest and kill", 5, {}, {70.0f, 0.5f, 0.3f}, 0.0f, {"HARVKILLOP"}, [] {
         EXPECT_EQ(OP_CN2, 70.0f);
         EXPECT_EQ(OP_HI_OVERRIDE, 0.5f);
         EXPECT_EQ(OP_HK_HI_OVERRIDE, 0.3f);
         EXPECT_EQ(PHUBASE(1), 0.0f);
         EXPECT_EQ(PHUACC(1), 0.0f);
       }},
      {"harvest by cutting, no efficiency", 7, {0, 0}, {-1.0f, 0.4f}, 0.0f, {"HARVESTOP"}, [] {
         EXPECT_EQ(OP_HARV_EFF, 1.0f);
         EXPECT_EQ(OP_HI_OVERRIDE, 0.4f);
         EXPECT_EQ(PHUACC(1), 0.5f);  // the plant goes on
       }},
      {"grain harvest", 7, {0, 2}, {0.6f}, 0.0f, {"HARVGRAINOP"},
       [] { EXPECT_EQ(OP_HARV_EFF, 0.6f); }},
      {"kill", 8, {}, {}, 0.0f, {"KILLOP"}, [] {
         EXPECT_EQ(PHUBASE(1), 0.0f);
         EXPECT_EQ(PHUACC(1), 0.0f);
       }},
      {"burn share within 0..1", 16, {}, {0.4f}, 0.0f, {"BURNOP"},
       [] { EXPECT_EQ(OP_BURN_FRAC, 0.4f); }},
      {"burn share below 0 held at 0", 16, {}, {-0.2f}, 0.0f, {"BURNOP"},
       [] { EXPECT_EQ(OP_BURN_FRAC, 0.0f); }},
      {"burn share above 1 held at 1", 16, {}, {1.5f}, 0.0f, {"BURNOP"},
       [] { EXPECT_EQ(OP_BURN_FRAC, 1.0f); }},
      {"release", 13, {1}, {}, 0.0f, {}, [] { EXPECT_EQ(IMP_TRIG(1), 1); }},
      {"street sweeping", 12, {}, {0.7f, 0.5f}, 0.0f, {}, [] {
         EXPECT_EQ(OP_SWEEP_EFF, 0.7f);
         EXPECT_EQ(OP_SWEEP_FRAC, 0.5f);
       }},
  };
  HVSTI(1) = 0.5f;
  CNYLD(1) = 0.0125f;
  BIO_E(1) = 40.0f;
  // No case plants anything, so the crop whose index, yield nitrogen and biomass factor set the
  // target yield is chosen by hand.
  IDPLT(1) = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restored for each case, since the harvest-and-kill and kill cases clear both and the cutting
    // case must find 0.5 untouched.
    PHUBASE(1) = 0.25f;
    PHUACC(1) = 0.5f;
    called.clear();
    entry(1, c.code, c.ints, c.reals, c.p10);
    // A separator behind the tested entry gives NOP a second entry to move on to.
    entry(2, 17, {}, {});
    NOP(1) = 1;
    SCHED_MGT();
    EXPECT_EQ(NOP(1), 2);
    EXPECT_EQ(called, c.routines);
    c.check();
  }
  // A crop whose harvest index is 1 or more counts 1000 per unit.
  HVSTI(1) = 1.0f;
  entry(1, 11, {1}, {0.8f});
  NOP(1) = 1;
  SCHED_MGT();
  EXPECT_EQ(TNYLDA(1), 1000.0f * 0.0125f * 40.0f);
  // With the log off nothing is written.
  EXPECT_FALSE(std::ifstream("output.mgt").good());
}

// Planting: the new season's start values and the rotation.
TEST_F(Dispatcher, Planting) {
  SOL_SUMFC(1) = 200.0f;
  SOL_SUMUL(1) = 400.0f;
  struct Case {
    const char* what;
    int plant, age;
    float phu, lai, bio, bio_target, cn;
    int icr_before;
    // expected
    float phu_plt, laiday, bio_ms, zmx;
    int icr;
    float bio_targ_kg;
  } cases[] = {
      {"heat units below 700 become 1700", 1, 0, 699.9f, 0.0f, 5000.0f, 2.5f, 0.0f, 1, 1700.0f,
       1.5f, 2500.0f, 1000.0f, 2, 2500.0f},
      {"700 heat units stay", 1, 0, 700.0f, 0.5f, 0.0f, 0.0f, 0.0f, 2, 700.0f, 0.5f, 0.0f,
       1000.0f, 1, 0.0f},
      {"shallow roots, a transplant, a new curve number", 2, 5, 1300.0f, 1.25f, 800.0f, 0.0f,
       70.0f, 1, 1300.0f, 1.25f, 800.0f, 600.0f, 2, 0.0f},
      // A negative target is none, however large: held as 0, not as its
      // thousandfold, which lies beyond the reals.
      {"a negative biomass target is none", 1, 0, 1700.0f, 0.0f, 0.0f, -1e36f, 0.0f, 2, 1700.0f,
       1.5f, 2500.0f, 1000.0f, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A dormant plant still growing, with a deeper rooting limit.
    IGRO(1) = 1;
    IDORM(1) = 1;
    PHUACC(1) = 0.8f;
    PLANTN(1) = 40.0f;
    PLANTP(1) = 4.0f;
    PLT_ET(1) = 300.0f;
    PLT_PET(1) = 400.0f;
    LAIMXFR(1) = 0.9f;
    HVSTIADJ(1) = 0.4f;
    OLAI(1) = 3.0f;
    RWT(1) = 0.2f;
    STRSW_SUM(1) = STRSTMP_SUM(1) = STRSN_SUM(1) = STRSP_SUM(1) = STRSA_SUM(1) = 5.0f;
    LAIDAY(1) = 1.5f;
    BIO_MS(1) = 2500.0f;
    SOL_ZMX(1) = 1000.0f;
    ICR(1) = c.icr_before;
    // Zero beforehand lets one comparison serve both situations: a case without a curve number
    // must leave 0, the case with 70 must store 70.
    CN2(1) = 0.0f;
    entry(1, 1, {c.plant, 0, c.age}, {c.phu, c.lai, c.bio, 0.45f, c.bio_target, c.cn});
    entry(2, 17, {}, {});
    NOP(1) = 1;
    SCHED_MGT();
    EXPECT_EQ(IDPLT(1), c.plant);
    EXPECT_EQ(CURYR_MAT(1), c.age);
    EXPECT_EQ(PHU_PLT(1), c.phu_plt);
    EXPECT_EQ(MGT4OP(1, 1), c.phu_plt);  // the schedule keeps the replacement
    EXPECT_EQ(HI_TARG(1), 0.45f);
    // The target is stored a thousandfold: 2.5 in the entry becomes 2500.
    EXPECT_EQ(BIO_TARG(1), c.bio_targ_kg);
    // The leaf area decides whether the entry's start values count. With 0 the standing 1.5 and
    // 2500 stay, even though the first case gives a biomass of 5000; with 0.5 both are taken,
    // including a biomass of 0.
    EXPECT_EQ(LAIDAY(1), c.laiday);
    EXPECT_EQ(BIO_MS(1), c.bio_ms);
    EXPECT_EQ(SOL_ZMX(1), c.zmx);
    EXPECT_EQ(ICR(1), c.icr);
    EXPECT_EQ(CN2(1), c.cn);
    EXPECT_EQ(IGRO(1), 1);
    EXPECT_EQ(IDORM(1), 0);
    for (float v : {PHUACC(1), PLT_ET(1), PLT_PET(1), LAIMXFR(1), HVSTIADJ(1), OLAI(1), RWT(1),
                    STRSW_SUM(1), STRSTMP_SUM(1), STRSN_SUM(1), STRSP_SUM(1), STRSA_SUM(1)})
      EXPECT_EQ(v, 0.0f);
    // The new plant takes over the standing plant's nitrogen and phosphorus:
    // nothing vanishes from the HRU.
    EXPECT_EQ(PLANTN(1), 40.0f);
    EXPECT_EQ(PLANTP(1), 4.0f);
    // Trees planted at age 0 are marked; a later planting leaves the mark.
    EXPECT_EQ(IGROTREE(1), 1);
  }
}
