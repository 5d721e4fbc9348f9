// Record writers of the objects (HRUs, water bodies, subbasins, reaches,
// reach sediment, reservoirs, pesticides, soil layers, channel velocity and
// depth) that the daily, month-end, year-end and end-of-pass drivers call.
// One file per writer family.
#pragma once

namespace okav {

// Daily (WRITED).
void SWRDAY();   // soil water of every layer of every HRU (output.swr)
void PESTDAY();  // the day's pesticide loads of every HRU (output.pst)
void RCHDAY();   // the day's reach records
void RSEDAY();   // the day's reach sediment records (output.sed)
void VELDAY();   // flow velocity and depth of every reach (output.vel, output.dep)

// Month end (WRITEM).
void PESTMON();             // monthly pesticide loads of the HRUs
void RESMON();              // monthly reservoir records
void HRUMON();              // monthly HRU records
void IMPNDMON();            // monthly pond, wetland and pothole records
void SUBMON();              // monthly subbasin records
void RCHMON(int days);      // monthly reach records over the month's days
void RSEDMON(int days);     // monthly reach sediment records

// Year end (WRITEA).
void PESTYR();   // yearly pesticide loads of the HRUs
void HRUYR();    // yearly HRU records
void IMPNDYR();  // yearly pond, wetland and pothole records
void SUBYR();    // yearly subbasin records
void RCHYR();    // yearly reach records (sets PERIOD_DAY_COUNT to the year's days)
void RSEDYR();   // yearly reach sediment records
void RESYR();    // yearly reservoir records

// End of the pass (WRITEAA), over the pass's printed years.
void HRUAA(const float& years);
void IMPNDAA(const float& years);
void RCHAA(const float& years);
void RSEDAA(const float& years);
void SUBAA(const float& years);
void PESTAA();   // average-annual pesticide loads of the HRUs (output.pst)
void STDAA();    // end-of-pass summary of the watershed

}  // namespace okav
