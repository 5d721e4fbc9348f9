// The subbasin record line shared by every period, and the daily subbasin
// record: the day's water, sediment and nutrient totals of one subbasin,
// written once its last HRU has been summed.
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/summation/sub_record.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

int sub_record_line(std::string& line, int s, const SubPeriod& period, const SubValues& v,
                    bool daily) {
  line.clear();
  io::put_a(line, "BIGSUB");
  io::put_i(line, s, 4);
  io::put_x(line, 1);
  io::put_i(line, SUBGIS(s), 8);
  io::put_x(line, 1);
  put_record_period(line, period);
  // The area keeps its ten columns, the first of them a blank (E9.4 after
  // one blank): written as E10.5 it would start in the column after the
  // period field, so that month 1 and an area of .37500E+01 read as
  // 1.37500E+01, and a year as part of the area.
  io::put_x(line, 1);
  io::put_e(line, SUB_KM(s), 9, 4);
  const bool selected = IPDVAB(1) >= 1;
  const int n = selected ? SUB_OUT_COUNT : kSubValueCount;
  for (int i = 1; i <= n; ++i) {
    const float x = v[static_cast<std::size_t>(selected ? IPDVAB(i) : i)];
    if (i <= 18) {
      if (daily)
        io::put_e(line, x, 10, 3);
      else  // a value of a million or more keeps the columns as E10.3
        io::put_f_else_e(line, x, 10, 3, 3);
    } else if (i == 19) {
      io::put_x(line, 1);
      io::put_e(line, x, 10, 5);
    } else {
      io::put_e(line, x, 10, 3);
    }
  }
  return n;
}

void SUBDAY() {
  const int s = HRU_SUB(CUR_HRU);
  // Loads per hectare of the subbasin; a subbasin without area has none.
  const float sub_ha = WATERSHED_HA * SUB_FR(s);
  auto per_ha = [sub_ha](float load) { return sub_ha > 0.0f ? load / sub_ha : 0.0f; };

  static SubValues v;
  v.fill(0.0f);
  v[1] = SUB_SUBP(s);
  v[2] = SUB_SNOM(s);
  v[3] = SUB_PET(s);
  v[4] = SUB_ETDAY(s);
  v[5] = SUB_SW(s);
  v[6] = SUB_SEP(s);
  v[7] = SUB_QD(s);
  v[8] = SUB_GWQ(s);
  v[9] = SUB_WYLD(s);
  v[10] = per_ha(SUB_SEDY(s));
  v[11] = SUB_YORGN(s);
  v[12] = SUB_YORGP(s);
  v[13] = SUB_NO3(s);
  v[14] = SUB_SOLP(s);
  v[15] = SUB_SEDPA(s) + SUB_SEDPS(s);
  v[16] = SUB_LATQ(s);
  v[17] = SUB_LATNO3(s);
  v[18] = SUB_GWNO3(s);
  v[19] = per_ha(SUB_CHL(s));
  v[20] = per_ha(SUB_CBOD(s));
  v[21] = per_ha(SUB_DOX(s));
  v[22] = SUB_TILENO3(s);

  static std::string line;
  const int force = DAILY_PRINT_FORCE_FLAG;
  if (force == 0 || force == 1) {
    SubPeriod period;
    if (force == 1) {
      period.form = SubPeriod::Dated;
      period.month = CUR_MONTH;
      period.day = ICL(CALENDAR_DAY);
      period.year = CUR_YEAR;
    } else {
      period.number = CALENDAR_DAY;
    }
    sub_record_line(line, s, period, v, true);
    io::SUB_OUT_FILE.write_line(line);
  }
  if (BINARY_OUTPUT_FLAG == 1 && io::SUB_BIN_FILE.is_open()) {
    // The binary copy always carries the day of the year.
    io::BinFile& b = io::SUB_BIN_FILE;
    b.add(s);
    b.add(SUBGIS(s));
    b.add(CALENDAR_DAY);
    b.add(SUB_KM(s));
    const bool selected = IPDVAB(1) >= 1;
    const int n = selected ? SUB_OUT_COUNT : kSubValueCount;
    for (int i = 1; i <= n; ++i) b.add(v[static_cast<std::size_t>(selected ? IPDVAB(i) : i)]);
    b.end_record();
  }
}

}  // namespace okav
