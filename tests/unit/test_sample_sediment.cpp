// The sample watershed's reaches keep their sediment every day of the run:
// inflow and bank and bed erosion equal the outflow (before the town's
// withdrawal takes its share) and the change of the suspended store and of
// the channel and floodplain deposits. Reaches 1 and 2 pass their sediment
// through; reach 3 routes it by its method: the simplified stream power of
// the sample, and in copies each of the four transport capacities. The state
// is read through the driver's step probes around each route command.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Seen {
  double stored = 0.0, deposited = 0.0;  // of the reach being routed, at its start
  std::map<int, int> days;
  int routed_days = 0, eroding_days = 0, depositing_days = 0, faults = 0;
  std::string first;
};

Seen& seen() {
  static Seen s;
  return s;
}

double d(float v) { return static_cast<double>(v); }

[[maybe_unused]] void at_start(const char* step) {
  if (std::string(step) != "ROUTE") return;
  const int r = CMD_NUM1;
  seen().stored = d(SEDST(r));
  seen().deposited = d(DEPCH(r)) + d(DEPFP(r));
}

[[maybe_unused]] void at_end(const char* step) {
  if (std::string(step) != "ROUTE") return;
  Seen& s = seen();
  const int r = CMD_NUM1;
  ++s.days[r];
  const double in = d(VAROUTE(HYD_SED, CMD_NUM2)) * (1.0 - d(CMD_REAL1));
  const double eroded = d(RCHDY(55, r)) + d(RCHDY(56, r));
  const double before_use =
      in + eroded - (d(SEDST(r)) - s.stored) - (d(DEPCH(r)) + d(DEPFP(r)) - s.deposited);
  // The withdrawal takes the sediment with its share of the water.
  const double use = d(WURCH(CUR_MONTH, r)) * 10000.0;
  const double after = d(RCH_FLOW_OUT);
  const double out = d(RCH_SED_OUT);
  // The routing by class settles and erodes the classes; where the inflow's
  // classes do not add up to its total (the subbasins' records carry
  // traces of classes without a total) the total may differ by as much.
  double classes_in = 0.0;
  for (int k = HYD_SAN; k <= HYD_GRA; ++k) classes_in += d(VAROUTE(k, CMD_NUM2));
  const double apart = CH_EQN(r) == 0 ? 0.0 : std::fabs(classes_in * (1.0 - d(CMD_REAL1)) - in);
  const double allowance = 5e-6 + 2e-6 * (in + s.stored + s.deposited + eroded) + apart;
  bool ok = before_use >= -allowance && SEDST(r) >= 0.0f && DEPCH(r) >= 0.0f;
  if (use == 0.0)
    ok = ok && std::fabs(out - before_use) <= allowance;
  else if (after > 0.0)
    ok = ok && std::fabs(out - before_use * after / (after + use)) <= allowance;
  if (RCHDY(56, r) > 0.0f || RCHDY(55, r) > 0.0f) ++s.eroding_days;
  if (RCHDY(57, r) > 0.0f) ++s.depositing_days;
  if (r == 3) ++s.routed_days;
  if (!ok && ++s.faults <= 5) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " reach " << r << ": in " << in
       << " eroded " << eroded << " out " << out << " expected " << before_use << " st " << s.stored
       << "->" << SEDST(r) << " dep " << s.deposited << "->" << DEPCH(r) << "+" << DEPFP(r) << " q "
       << RCH_FLOW_OUT << " stor " << RCHSTOR(r) << " depth " << RCH_DEPTH << "\n";
    s.first += os.str();
  }
}

TEST(SampleWatershedSediment, EveryReachDayKeepsItsSedimentWithEveryMethod) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  for (int method = 0; method <= 4; ++method) {
    SCOPED_TRACE(testing::Message() << "reach 3 method " << method);
    okav_test::ScratchDir dir("sample_sediment");
    dir.copy_sample();
    fs::current_path(dir.path());
    if (method > 0) {
      std::ifstream in("reach3.rte");
      std::stringstream text;
      text << in.rdbuf();
      in.close();
      std::string body = text.str();
      const std::string line = "               0    | CH_EQN";
      const std::size_t at = body.find(line);
      ASSERT_NE(at, std::string::npos);
      body[at + 15] = static_cast<char>('0' + method);
      std::ofstream("reach3.rte", std::ios::binary | std::ios::trunc) << body;
    }
    reset_state();
    seen() = Seen{};
    driver_step_probe = at_start;
    driver_step_end_probe = at_end;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    driver_step_end_probe = nullptr;
    reset_state();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen().days[3], 3 * 365);
    EXPECT_EQ(seen().faults, 0) << seen().first;
    EXPECT_GT(seen().depositing_days, 0);
  }
#endif
}

}  // namespace
