// The HRU record of every period (day, month, year, average year): one line
// of output.hru or output2.hru behind the HRU's identifiers, and the daily
// writer HRUDAY that the subbasin totals call for each HRU. The builder lives
// with the daily writer so the subbasin day can reach it; the monthly,
// yearly and average-annual writers share it.
#pragma once

#include <array>
#include <string>

#include "land/summation/record_period.hpp"

namespace okav::io {
class OutFile;
}

namespace okav {

// Number of HRU output values, one per output code.
inline constexpr int kHruValueCount = 78;

// Values of one HRU record indexed by output code 1..78 (element 0 unused).
using HruValues = std::array<float, kHruValueCount + 1>;

// The period field that follows the management code (after one blank).
using HruPeriod = RecordPeriod;

// The record of HRU j into `line` (cleared first): identifiers, the period,
// the area and the selected values IPDVAS(1..HRU_OUT_COUNT) of `v` in their
// positional fields; with `closing_year`, one blank and CUR_YEAR (I4) after
// the last value.
void hru_record_line(std::string& line, int j, const HruPeriod& period, const HruValues& v,
                     bool closing_year);

// Where the monthly, yearly and average-annual HRU records of this pass go:
// pass 1 of run variant 0 output.hru, every pass of variant 1 output2.hru,
// pass 1 of variant 2 output.hru with the closing year; otherwise none
// (file nullptr).
struct HruRecordTarget {
  io::OutFile* file = nullptr;
  bool closing_year = false;
};
HruRecordTarget hru_period_target();

// The daily record of HRU CUR_HRU (output.hru, output2.hru, outputb.hru) and,
// with carbon model 2, the soil water by depth and HRU 1's carbon lines.
void HRUDAY();

// Soil water by depth of HRU j (carbon model 2): water (mm) and water-filled
// porosity of the eleven intervals bottomed at 10, 100, 200 .. 1000 mm.
struct SoilWaterByDepth {
  std::array<float, 12> soilwater{};  // elements 1..11
  std::array<float, 12> wfsc{};
};
void soil_water_by_depth(int j, SoilWaterByDepth& out);

}  // namespace okav
