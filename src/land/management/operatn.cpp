// The scheduler of an HRU's management operations: the operations dated
// today, then those whose heat-unit fraction has been passed.
#include <string>

#include "base/fatal.hpp"
#include "land/land.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
bool (*management_step_probe)(const char* routine) = nullptr;
#endif

namespace {

// Heat-unit fraction the heat-unit operations of HRU j are measured
// against: the plant's while one grows, else the year's base-zero heat
// units; at the close of the schedule year every heat-unit operation is due.
float heat_unit_fraction(int j) {
  if (FORCE_HU_OPS_FLAG == 1) return 999.0f;
  return IGRO(j) != 0 ? PHUACC(j) : PHUBASE(j);
}

// Operations (entries other than the year separator) carried out in the
// HRU's call so far.  The pointer never passes the separator that closes
// every schedule year, so a call carries out each operation at most once; a
// count beyond the schedule's length means a schedule without a separator
// going round for ever: the run ends.
int g_carried_out = 0;

void dispatch() {
  const int j = CUR_HRU;
  if (MGTOP(NOP(j), j) != MGT_YEAR_SEPARATOR_OP && ++g_carried_out > NOPMX(j))
    fatal_at_run_position("the management schedule of HRU " + std::to_string(j) +
                          " carried out more operations in one day than its " +
                          std::to_string(NOPMX(j)) +
                          " entries: it has no year separator to stop at");
  if (management_step("SCHED_MGT")) SCHED_MGT();
}

// A year separator right behind the operation just carried out closes the
// schedule year at once, whatever its own date or fraction.
void separator_if_next(int j) {
  if (MGTOP(NOP(j), j) == MGT_YEAR_SEPARATOR_OP) dispatch();
}

// Whether the operation at HRU j's pointer is due today, by its date or by
// its heat-unit fraction (passed strictly): the tests the walk below opens
// with, made alone so that a day with nothing due ends here.
bool operation_due(int j) {
  const int day = IDOP(NOP(j), j);
  if (day >= 1 && day == CALENDAR_DAY) return true;
  const float fraction = heat_unit_fraction(j);
  const float due_at = PHU_OP(NOP(j), j);
  return due_at > 0.0f && fraction > due_at;
}

// The operations of HRU j due today, in schedule order.
[[gnu::noinline]] void carry_out_due(int j) {
  g_carried_out = 0;

  // Operations dated today, in schedule order.
  for (;;) {
    const int day = IDOP(NOP(j), j);
    if (day < 1 || day != CALENDAR_DAY) break;
    dispatch();
    separator_if_next(j);
    if (YR_SKIP(j) == 1) break;
  }

  // Operations whose heat-unit fraction has been passed (strictly), the
  // fraction read again after each: an operation may start or end the
  // growing season.
  float fraction = heat_unit_fraction(j);
  for (;;) {
    const float due_at = PHU_OP(NOP(j), j);
    if (!(due_at > 0.0f) || !(fraction > due_at)) return;
    dispatch();
    fraction = heat_unit_fraction(j);
    separator_if_next(j);
    if (YR_SKIP(j) == 1) return;
  }
}

}  // namespace

void OPERATN() {
  const int j = CUR_HRU;
  // An HRU without a schedule has nothing to carry out.
  if (NOPMX(j) < 1) return;
  if (operation_due(j)) carry_out_due(j);
}

}  // namespace okav
