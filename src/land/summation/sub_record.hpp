// The subbasin record of every period (day, month, year, average year): one
// line of output.sub behind "BIGSUB", the subbasin's number, GIS code, the
// period and its area; and the daily writer SUBDAY that the subbasin totals
// call after a subbasin's last HRU. The builder lives with the daily writer
// so the subbasin day can reach it; the monthly, yearly and average-annual
// writers share it.
#pragma once

#include <array>
#include <string>

#include "land/summation/record_period.hpp"

namespace okav {

inline constexpr int kSubValueCount = 22;

// Values of one subbasin record by output code 1..22 (element 0 unused).
using SubValues = std::array<float, kSubValueCount + 1>;

// The period field after the GIS code (after one blank).
using SubPeriod = RecordPeriod;

// The record of subbasin s into `line` (cleared first). The printed values
// are IPDVAB(1..SUB_OUT_COUNT) of `v` when IPDVAB(1) is 1 or more, else all
// 22 in column order; values 1-18 take E10.3 fields in daily records
// (`daily`) and F10.3 fields otherwise, value 19 one blank and E10.5, values
// 20-22 E10.3. Returns the number of values printed.
int sub_record_line(std::string& line, int s, const SubPeriod& period, const SubValues& v,
                    bool daily);

// The day's record of subbasin HRU_SUB(CUR_HRU) (output.sub, outputb.sub).
void SUBDAY();

}  // namespace okav
