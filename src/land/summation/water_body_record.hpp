// The water-body record of every period (day, month, year, average year):
// one line of output.wtr for an HRU with a pond, a wetland or a pothole,
// with the period's flows of the three water bodies, their state, and the
// HRU's surface runoff, transpiration and soil evaporation. The daily writer
// IMPNDDAY is called from the subbasin day; the monthly, yearly and
// average-annual writers share the builder.
#pragma once

#include <array>
#include <string>

namespace okav {

inline constexpr int kWaterBodyValueCount = 40;

// Flows of the three water bodies in the element order of WTRMON (1-21):
// pond and wetland water in mm over the HRU, pothole water in mm,
// sediment in t/ha.
using WaterBodyFlows = std::array<float, 22>;

// The HRU terms of the period: surface runoff (column 38), plant
// transpiration and soil evaporation.
struct WaterBodyHruTerms {
  float surq = 0.0f, plant_et = 0.0f, soil_et = 0.0f;
};

// True when HRU j has a pond or wetland of at least 1 % of its area, or any
// pothole.
bool has_water_body(int j);

// The record of HRU j into `line` (cleared first): land cover ("BARR" when
// none), identifiers with subbasin `sub`, the period (I4 `period`, or F4.1
// `years` when `years` is 0 or more), the area and the 40 values.
void water_body_record_line(std::string& line, int j, int sub, int period, float years,
                            const WaterBodyFlows& flows, const WaterBodyHruTerms& hru);

// Takes the day's record of HRU CUR_HRU in subbasin CMD_NUM1 (output.wtr),
// written by close_water_body_day.
void IMPNDDAY();

// The close of the day's routing commands: books the water that reached a
// pothole after its HRU's day was summed as that pothole's inflow of the
// day, then writes the day's lines of output.pot and output.wtr, in the
// order their HRUs were worked, with the state the water bodies end the day
// in.
void close_water_body_day();

// Forgets the day's records not yet written (the start of a run).
void discard_water_body_day();

}  // namespace okav
