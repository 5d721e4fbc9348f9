// One simulation pass: the year loop and, within each year, the day loop.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "driver/driver.hpp"
#include "base/fatal.hpp"
#include "land/land.hpp"
#include "land/summation/water_body_record.hpp"
#include "land/weather/weather.hpp"
#include "output/output.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
void (*driver_step_probe)(const char* step) = nullptr;
void (*driver_step_end_probe)(const char* step) = nullptr;
#endif

namespace {

// Operation code of the year separator in a management schedule.
constexpr int YEAR_SEPARATOR_OP = 17;

// " Executing year " with the year's index right-aligned in 4 columns,
// asterisks when it does not fit.
void print_year_line(int year_index) {
  if (year_index >= -999 && year_index <= 9999)
    std::printf("  Executing year %4d\n", year_index);
  else
    std::printf("  Executing year ****\n");
  std::fflush(stdout);
}

// Closes the management year of HRU h: carries out what is left of the
// year's heat-unit schedule up to the separator, steps past the separator
// (the schedule repeats after its last entry) and restarts the heat-unit
// clock.  The first close of a round of closes releases the operations of
// every HRU held by a separator; later closes of the same round have only
// their own HRU to release (the others were released already and only an
// HRU's own operations set its hold again), so a round stays linear in the
// number of HRUs.
void close_management_year(int h, bool& released_all) {
  const int op = NOP(h);
  const bool pending = op >= MGTOP.lbound(1) && op <= MGTOP.ubound(1) &&
                       MGTOP(op, h) != YEAR_SEPARATOR_OP;
  if (pending) {
    FORCE_HU_OPS_FLAG = 1;
    CUR_HRU = h;
    driver_step("OPERATN");
    OPERATN();
    FORCE_HU_OPS_FLAG = 0;
  }
  NOP(h) += 1;
  if (NOP(h) > NOPMX(h)) NOP(h) = 1;
  PHUBASE(h) = 0.0f;
  if (!released_all) {
    YR_SKIP.fill(0);
    released_all = true;
  } else {
    YR_SKIP(h) = 0;
  }
}

// True for an HRU whose subbasin lies south of the equator: its management
// year runs from mid-year to mid-year.
bool southern_hemisphere(int h) {
  const int sub = HRU_SUB(h);
  return sub >= SUB_LAT.lbound(1) && sub <= SUB_LAT.ubound(1) && SUB_LAT(sub) < 0.0f;
}

// Positions the monthly deposition series at the first simulated month:
// steps month by month from the series' first month, counting slots, and
// gives up after 1000 slots.
void align_deposition_series() {
  DEPOSITION_FIRST_YEAR_FLAG = 0;
  if (ATMO_DEP_OPTION != 1) return;
  int year = DEP_FIRST_YEAR;
  int month = DEP_FIRST_MONTH;
  for (;;) {
    DEPOSITION_MONTH_INDEX += 1;
    if (year == CUR_YEAR && month == CUR_MONTH) break;
    if (DEPOSITION_MONTH_INDEX > 1000) break;
    month += 1;
    if (month > 12) {
      month = 1;
      year += 1;
    }
  }
}

// The monthly deposition series moves on by one slot at the close of every
// simulated month, warm-up years included, and never past its last slot.
void advance_deposition_month() {
  if (ATMO_DEP_OPTION != 1) return;
  if (DEPOSITION_MONTH_INDEX < RCN_MO.ubound(1)) DEPOSITION_MONTH_INDEX += 1;
}

// From the forecast day on every weather source is generated, from streams
// re-seeded differently in each pass, with the statistics of each
// subbasin's forecast region.
void switch_to_forecast_weather() {
  FORECAST_ACTIVE_FLAG = 1;
  PRECIP_SOURCE_OPTION = 2;
  TEMP_SOURCE_OPTION = 2;
  HUMID_SOURCE_OPTION = 2;
  SOLAR_SOURCE_OPTION = 2;
  WIND_SOURCE_OPTION = 2;
  RNG_CYCLE_CODE += PASS_INDEX;
  driver_step("GCYCL");
  GCYCL();
  const int regions = FTMPMX.extent(2);
  for (int i = 1; i <= SUBBASIN_COUNT; ++i) {
    int r = FCST_REG(i);
    if (r < 1) r = 1;
    if (r > regions) fatal_range("subbasin file of subbasin " + std::to_string(i), 0, "FCST_REG",
                  "forecast regions", r, 1, regions);
    for (int m = 1; m <= 12; ++m) {
      TMPMX(m, i) = FTMPMX(m, r);
      TMPMN(m, i) = FTMPMN(m, r);
      TMPSTDMX(m, i) = FTMPSTDMX(m, r);
      TMPSTDMN(m, i) = FTMPSTDMN(m, r);
      for (int k = 1; k <= 3; ++k) PCP_STAT(m, k, i) = FPCP_STAT(m, k, r);
      for (int k = 1; k <= 3; ++k) PR_W(k, m, i) = FPR_W(k, m, r);
    }
  }
}

void simulate_day() {
  if (CUR_MONTH != RECORD_MONTH) MONTH_COUNTER += 1;
  driver_step("SIM_INITDAY");
  SIM_INITDAY();

  if (FORECAST_YEAR > 0 && FORECAST_DAY > 0 && CUR_YEAR == FORECAST_YEAR &&
      DAY_OF_YEAR == FORECAST_DAY)
    switch_to_forecast_weather();

  DAY30_RING_INDEX += 1;
  if (DAY30_RING_INDEX > 30) DAY30_RING_INDEX = 1;

  const bool printed = YEAR_INDEX > SKIP_YEARS;
  if (printed) NDMO(CUR_MONTH) += 1;

  if (PRECIP_SOURCE_OPTION < 3) {
    driver_step("CLICON");
    CLICON();
  }
  // The temperature that water of recorded inputs takes from the day's air.
  WSHD_TMPAV_DAY = watershed_air_temperature();

  // Only the next entry of the update table is tested: updates apply in
  // table order, at most one per day.
  const int next = LU_UPDATE_NEXT;
  if (next >= 1 && next <= IDA_LUP.size() && IDA_LUP(next) == DAY_OF_YEAR &&
      IYR_LUP(next) == CUR_YEAR) {
    driver_step("RESETLU");
    RESETLU();
    LU_UPDATE_NEXT += 1;
  }

  driver_step("COMMAND");
  COMMAND();
  // The water bodies' day closes once every command has run: water that
  // reached a pothole after its HRU's day belongs to today's records.
  close_water_body_day();

  // Southern-hemisphere HRUs close their management year at mid-year,
  // whatever the run's first day.
  if (DAY_OF_YEAR == 180) {
    const int nhru = HRU_COUNT;
    bool released_all = false;
    for (int h = 1; h <= nhru; ++h) {
      CUR_HRU = h;
      if (southern_hemisphere(h)) close_management_year(h, released_all);
    }
  }

  // Outside the warm-up years the day's records are written; then the date
  // moves to the next day, whose month tells the month-end writer whether a
  // month (and at the year end, the year) closes.
  if (printed) {
    driver_step("WRITED");
    WRITED();
    if (SOIL_NUTRIENT_PRINT_FLAG == 1) {
      driver_step("SOIL_WRITE");
      SOIL_WRITE();
    }
  }
  const int month_of_day = CUR_MONTH;
  CALENDAR_DAY = DAY_OF_YEAR + 1;
  XMON();
  if (CUR_MONTH != month_of_day) advance_deposition_month();
  if (printed) {
    driver_step("WRITEM");
    WRITEM();
  }
}

// Year-end updates of every HRU: biological mixing, tree age, the running
// mean of the expected nitrogen yield and, for the HRUs north of the
// equator, the close of the management year.
void close_year() {
  const int nhru = HRU_COUNT;
  const float n = static_cast<float>(YEAR_INDEX);
  bool released_all = false;
  for (int h = 1; h <= nhru; ++h) {
    if (BIOMIX(h) > 0.001f) {
      driver_step("NEWTILLMIX");
      NEWTILLMIX(h, BIOMIX(h));
    }
    const int plant = IDPLT(h);
    if (plant >= 1 && plant <= IDC.ubound(1) && IDC(plant) == 7) {
      CURYR_MAT(h) += 1;
      if (CURYR_MAT(h) > MAT_YRS(plant)) CURYR_MAT(h) = MAT_YRS(plant);
    }
    TNYLDA(h) = (TNYLDA(h) * n + TNYLD(h)) / (n + 1.0f);
    if (!southern_hemisphere(h)) close_management_year(h, released_all);
  }
  CUR_YEAR += 1;
}

}  // namespace

void SIMULATE() {
  // The numbers of years and days are fixed when their loops start; as with
  // any counted loop, the counters end one past their last value.
  const int years = YEARS_TOTAL;
  // Counted in 64 bits so that the count one past the last year exists for
  // every number of years.
  long long year = 1;
  discard_water_body_day();
  for (; year <= years; ++year) {
    YEAR_INDEX = static_cast<int>(year);
    print_year_line(YEAR_INDEX);
    driver_step("SIM_INITYR");
    SIM_INITYR();
    driver_step("STD3");
    STD3();

    NOT_LEAP_YEAR_FLAG = (CUR_YEAR % 4 == 0) ? 0 : 1;
    const int year_end = 366 - NOT_LEAP_YEAR_FLAG;
    FIRST_DAY = (YEAR_INDEX == 1 && BEGIN_DAY > 0) ? BEGIN_DAY : 1;
    // A last day past the end of the year would simulate days that do not
    // exist; the run then ends with the year's last day.
    const int last_day =
        (YEAR_INDEX == YEARS_TOTAL && END_DAY > 0) ? std::min(END_DAY, year_end) : year_end;

    CALENDAR_DAY = FIRST_DAY;
    XMON();

    if (DEPOSITION_FIRST_YEAR_FLAG == 1) align_deposition_series();

    int day = FIRST_DAY;
    for (; day <= last_day; ++day) {
      DAY_OF_YEAR = day;
      simulate_day();
    }
    DAY_OF_YEAR = day;

    close_year();
  }
  YEAR_INDEX = static_cast<int>(std::min<long long>(year, INT_MAX));
}

}  // namespace okav
