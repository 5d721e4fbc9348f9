// Lines of the management log output.mgt: the columns every line shares
// and the slots that an operation adds behind them.
#pragma once

#include <string>
#include <string_view>

namespace okav {

// Starts a line of HRU h in `line`: subbasin and HRU numbers, year, month,
// day of year, the name text and operation text (each right-aligned in 15
// columns, cut to 15), then PHUBASE, PHUACC, SOL_SW, BIO_MS, the surface
// residue, SOL_SUMNO3 and SOL_SUMSOLP of h as they stand now.
void mgt_log_begin(std::string& line, int h, std::string_view name, std::string_view operation);

// Puts a real into trailing slot 1 to 9 (10 columns, 2 decimals), or an
// integer into slot 10 or 11 (7 columns), padding skipped slots with blanks;
// slots go in increasing order.
void mgt_log_slot(std::string& line, int slot, float value);
void mgt_log_slot(std::string& line, int slot, int value);

// Writes a line of HRU h with the common columns only, when the log is on.
void mgt_log_write(int h, std::string_view name, std::string_view operation);

}  // namespace okav
