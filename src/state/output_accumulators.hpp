// Output accumulators (daily, monthly, yearly, average annual) and output selection.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<float> WSHDDAYO;    // The watershed's values of the day: the HRUs' daily values weighted by HRU_DAFR (t)
extern Array1<float> WSHDMONO;    // Sums of the days of the current month
extern Array1<float> WSHDYRO;     // Sums of the months of the current year
extern Array1<float> WSHDAAO;     // Sums of the years of the pass; yearly averages after the end of the pass
extern Array2<float> WSHD_AAMON;  // Per calendar month, sums of eight monthly watershed values over the years
extern Array1<float> FCSTAAO;     // Forecast period: sums of 16 watershed values of the day, each HRU's value x HRU_DAFR
extern HruArray2<float> HRUMONO;     // Per HRU, monthly sums of 73 summed daily quantities
// The year's and the run's HRU sums and the reach sums are kept kind by kind
// (KindSlowest) and stored only where a value changes: the quantities no
// HRU or reach carries take no memory.
extern Array2<float, KindSlowest> HRUYRO;      // Per HRU, sums of the months of the current year
extern Array2<float, KindSlowest> HRUAAO;      // Per HRU, sums of the years; averages after the end of the pass
extern HruArray2<float> WTRMON;      // Per HRU, monthly sums of the 40 pond, wetland and pothole quantities
extern Array2<float> WTRYR;       // Per HRU, sums of the months of the current year
extern Array2<float> WTRAA;       // Per HRU, sums of the years; averages after the end of the pass
extern Array2<float> SUBMONO;     // Per subbasin, monthly sums of the 22 subbasin output quantities
extern Array2<float> SUBYRO;      // Per subbasin, sums of the months of the current year
extern Array2<float> SUBAAO;      // Per subbasin, sums of the years; averages after the end of the pass
extern Array2<float, KindSlowest> RCHDY;       // Per reach, the 62 output quantities of the day (flows, loads, concentrations, pesticide terms)
extern Array3<float, ObjectMiddle> RCHHR;       // Per reach and sub-daily step, the reach output quantities of the step
// The quantities a sub-daily reach record carries (output codes 1-7: water in,
// out, evaporated and lost, sediment in and out, sediment concentration); the
// record's other codes print as 0, so RCHHR keeps only these for each step.
inline constexpr int REACH_STEP_VALUES = 7;
extern Array2<float, KindSlowest> RCHMONO;     // Per reach, monthly sums of the reach output quantities
extern Array2<float, KindSlowest> RCHYRO;      // Per reach, sums of the months of the current year
extern Array2<float, KindSlowest> RCHAAO;      // Per reach, sums of the years; averages after the end of the pass
extern Array2<float> RESOUTM;     // Per reservoir, monthly sums of the 41 reservoir output quantities
extern Array2<float> RESOUTY;     // Per reservoir, sums of the months of the current year
extern Array2<float> RESOUTA;     // Per reservoir, sums of the years; averages after the end of the pass
extern HruArray3<float> HRUPSTD;     // Per pesticide in use and HRU, four pesticide loads of the day, in the order of the HRU pesticide record
extern Array3<float> HRUPSTM;     // Monthly sums of HRUPSTD
extern Array3<float> HRUPSTY;     // Sums of the months of the current year
extern Array3<float> HRUPSTA;     // Sums of the years; averages after the end of the pass
extern Array2<float> WPSTDAYO;    // Per pesticide in use, five watershed loads of the day
extern Array2<float> WPSTMONO;    // Monthly sums of WPSTDAYO
extern Array2<float> WPSTYRO;     // Sums of the months of the current year
extern Array2<float> WPSTAAO;     // Sums of the years; averages after the end of the pass
extern Array1<int> IPDVAS;        // HRU output variable codes (1-78) to print, in print order: 20 codes are read from file.cio
extern Array1<int> IPDVAB;        // Subbasin output variable codes (1-22): 15 codes read
extern Array1<int> IPDVAR;        // Reach output variable codes (1-45): 20 codes read
extern Array1<int> IPDHRU;        // Numbers of the HRUs whose daily, monthly, yearly and average records are printed: 20 numbers read
extern HruValue<&HruValueRecord::HRU_PRINTED> HRU_PRINTED;   // Per HRU, 1 when its number is among IPDHRU(1..HRU_PRINT_COUNT), else 0 (mark_printed_hrus)
extern Array1<int> ICOLS;         // First print column of each HRU output variable in the HRU record file: 43 + 10 x (k - 1), k = 1..78
extern Array1<int> ICOLB;         // First print column of each subbasin output variable: 35 + 10 x (k - 1), k = 1..22
extern Array1<int> ICOLR;         // First print column of each reach output variable: 38 + 12 x (k - 1) for k = 1..61
extern Array1<int> ICOLRSV;       // First print column of each reservoir output variable: 38 + 12 x (k - 1), k = 1..41
extern Array1<Text<13>> HEDS;     // Column headings of the 78 HRU output variables (10-character texts, blank-padded)
extern Array1<Text<13>> HEDB;     // Column headings of the 22 subbasin output variables (10-character texts)
extern Array1<Text<13>> HEDR;     // Column headings of the 45 reach output variables (12-character texts)
extern Array1<Text<13>> HEDRSV;   // Column headings of the 41 reservoir output variables (12-character texts)
extern Array1<Text<13>> HEDWTR;   // Column headings of the 40 pond, wetland and pothole output variables (10-character texts)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_output_accumulators();

// Marks in HRU_PRINTED the HRUs named by IPDHRU(1..HRU_PRINT_COUNT), once the
// print list is read, so the record writers test an HRU without scanning it.
void mark_printed_hrus();

// True when HRU j gets HRU records.
inline bool hru_printed(int j) { return j >= 1 && j <= HRU_PRINTED.ubound(1) && HRU_PRINTED(j) == 1; }

}  // namespace okav
