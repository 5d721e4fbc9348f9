// Readers of the basin-wide inputs: basin parameters, water quality,
// reference databases, forecast statistics, deposition, measured weather.
#pragma once

#include <functional>
#include <string>

namespace okav {

void READBSN();      // basin parameter file
void READWWQ();      // watershed water-quality file
// Coefficients c1, c2 of the S-curve y = x / (x + exp(c1 - c2 x)) through (x1, y1), (x2, y2).
void ASCRV(float y1, float y2, float x1, float x2, float& c1, float& c2);
void READPLANT();    // plant growth database
void READTILL();     // tillage database
void READPEST();     // pesticide database
// Ends the run at the basin file's line of ROUTED_PEST when the pesticide
// it names stands past the line at which the pesticide database's table
// ended (an empty line, an id out of its columns), so was not read.
void require_routed_pesticide_read();
void READFERT();     // fertiliser database
void READURBAN();    // urban land-type database
void READSEPTWQ();   // septic database
void READFCST();     // forecast-period weather statistics
void READATMODEP();  // atmospheric deposition
void OPENWTH();      // opens the measured-weather files past their headers
// Ends the run when a measured-weather file the run reads lacks the record
// of one of the simulated days, naming the file, the first day missing and
// the file.cio lines that set the run's span.
void check_weather_span();

// The run's span as the messages of a series that does not cover it name
// it: the file.cio lines that set it and its first and last days (with
// `to_forecast`, where the forecast replaces the measured weather).
std::string run_span_text(bool to_forecast);

// Calls `day(year, day_of_year)` for every simulated day of the run, in
// order (measured weather aside, whatever the forecast).
void for_each_run_day(const std::function<void(int, int)>& day);

// Month (1-12) of the run's last simulated day.
int run_last_month();

// Ends the run for a series that stops before the run does: the file ends
// before `lacking` (a date the run needs); `would`, if not empty, says what
// the run would make of the days beyond the file's end.
[[noreturn]] void refuse_short_series(const std::string& file, int line, const std::string& item,
                                      const std::string& lacking, const std::string& would);

}  // namespace okav
