// Whether the measured gage a subbasin names is one the weather files hold.
#pragma once

#include <string_view>

namespace okav {

enum class MeasuredKind { Precipitation, Temperature, Solar, Humidity, Wind };

// Ends the run when `gage`, read as `item` on `line` of `file`, is no gage of
// the measured kind that file.cio declares, or one its file's header and
// records do not hold.  A weather file missing or cut short is left to the
// opening of the weather files, which refuses it.
void require_held_gage(std::string_view file, int line, std::string_view item, int gage,
                       MeasuredKind kind);

// While on, each weather file is looked at once (the configuration's
// subbasins share them); off forgets what was seen.
void hold_gage_lookups(bool on);

}  // namespace okav
