/*
 * Defines the shared arrays that hold output totals for the basin, HRUs, subbasins, reaches,
 * reservoirs and pesticides, along with the column selections and headings.
 * allocate_output_accumulators gives them their extents and must come first. mark_printed_hrus
 * then turns the list of HRU numbers in IPDHRU into a flag for each HRU, so HRU_PRINT_COUNT and
 * the list must be filled before it is called.
 */
#include "state/output_accumulators.hpp"

#include <algorithm>

#include "state/capacities.hpp"
#include "state/run_control.hpp"

namespace okav {

Array1<float> WSHDDAYO{"WSHDDAYO"};
Array1<float> WSHDMONO{"WSHDMONO"};
Array1<float> WSHDYRO{"WSHDYRO"};
Array1<float> WSHDAAO{"WSHDAAO"};
Array2<float> WSHD_AAMON{"WSHD_AAMON"};
Array1<float> FCSTAAO{"FCSTAAO"};
HruArray2<float> HRUMONO{"HRUMONO"};
Array2<float, KindSlowest> HRUYRO{"HRUYRO"};
Array2<float, KindSlowest> HRUAAO{"HRUAAO"};
HruArray2<float> WTRMON{"WTRMON"};
Array2<float> WTRYR{"WTRYR"};
Array2<float> WTRAA{"WTRAA"};
Array2<float> SUBMONO{"SUBMONO"};
Array2<float> SUBYRO{"SUBYRO"};
Array2<float> SUBAAO{"SUBAAO"};
Array2<float, KindSlowest> RCHDY{"RCHDY"};
Array3<float, ObjectMiddle> RCHHR{"RCHHR"};
Array2<float, KindSlowest> RCHMONO{"RCHMONO"};
Array2<float, KindSlowest> RCHYRO{"RCHYRO"};
Array2<float, KindSlowest> RCHAAO{"RCHAAO"};
Array2<float> RESOUTM{"RESOUTM"};
Array2<float> RESOUTY{"RESOUTY"};
Array2<float> RESOUTA{"RESOUTA"};
HruArray3<float> HRUPSTD{"HRUPSTD"};
Array3<float> HRUPSTM{"HRUPSTM"};
Array3<float> HRUPSTY{"HRUPSTY"};
Array3<float> HRUPSTA{"HRUPSTA"};
Array2<float> WPSTDAYO{"WPSTDAYO"};
Array2<float> WPSTMONO{"WPSTMONO"};
Array2<float> WPSTYRO{"WPSTYRO"};
Array2<float> WPSTAAO{"WPSTAAO"};
Array1<int> IPDVAS{"IPDVAS"};
Array1<int> IPDVAB{"IPDVAB"};
Array1<int> IPDVAR{"IPDVAR"};
Array1<int> IPDHRU{"IPDHRU"};
HruValue<&HruValueRecord::HRU_PRINTED> HRU_PRINTED{"HRU_PRINTED"};
Array1<int> ICOLS{"ICOLS"};
Array1<int> ICOLB{"ICOLB"};
Array1<int> ICOLR{"ICOLR"};
Array1<int> ICOLRSV{"ICOLRSV"};
Array1<Text<13>> HEDS{"HEDS"};
Array1<Text<13>> HEDB{"HEDB"};
Array1<Text<13>> HEDR{"HEDR"};
Array1<Text<13>> HEDRSV{"HEDRSV"};
Array1<Text<13>> HEDWTR{"HEDWTR"};

void allocate_output_accumulators() {
  WSHDDAYO.allocate(BASIN_OUT_VAR_MAX);
  WSHDMONO.allocate(BASIN_OUT_VAR_MAX);
  WSHDYRO.allocate(BASIN_OUT_VAR_MAX);
  WSHDAAO.allocate(BASIN_OUT_VAR_MAX);
  WSHD_AAMON.allocate(12, 8);
  FCSTAAO.allocate(16);
  // The three HRU arrays share 73 rows, so a row number valid in one is valid in the others;
  // change the extents together.
  HRUMONO.allocate(73, HRU_MAX);
  HRUYRO.allocate(73, HRU_MAX);
  HRUAAO.allocate(73, HRU_MAX);
  WTRMON.allocate(40, HRU_MAX);
  WTRYR.allocate(40, HRU_MAX);
  WTRAA.allocate(40, HRU_MAX);
  SUBMONO.allocate(SUB_OUT_VAR_MAX, SUBBASIN_MAX);
  SUBYRO.allocate(SUB_OUT_VAR_MAX, SUBBASIN_MAX);
  SUBAAO.allocate(SUB_OUT_VAR_MAX, SUBBASIN_MAX);
  RCHDY.allocate(REACH_OUT_VAR_MAX, CHANNEL_MAX);
  // The reach is the middle subscript and the step of the day the last, whereas the other reach
  // arrays end with the reach.
  RCHHR.allocate(REACH_STEP_VALUES, CHANNEL_MAX, STEPS_PER_DAY);
  RCHMONO.allocate(REACH_OUT_VAR_MAX, CHANNEL_MAX);
  RCHYRO.allocate(REACH_OUT_VAR_MAX, CHANNEL_MAX);
  RCHAAO.allocate(REACH_OUT_VAR_MAX, CHANNEL_MAX);
  // The 41 rows match the extents of ICOLRSV and HEDRSV below, so a change here has to be carried
  // there too.
  RESOUTM.allocate(41, RESERVOIR_MAX);
  RESOUTY.allocate(41, RESERVOIR_MAX);
  RESOUTA.allocate(41, RESERVOIR_MAX);
  HRUPSTD.allocate(PEST_USE_MAX, 4, HRU_MAX);
  HRUPSTM.allocate(PEST_USE_MAX, 4, HRU_MAX);
  HRUPSTY.allocate(PEST_USE_MAX, 4, HRU_MAX);
  HRUPSTA.allocate(PEST_USE_MAX, 4, HRU_MAX);
  WPSTDAYO.allocate(PEST_USE_MAX, 5);
  WPSTMONO.allocate(PEST_USE_MAX, 5);
  WPSTYRO.allocate(PEST_USE_MAX, 5);
  WPSTAAO.allocate(PEST_USE_MAX, 5);
  IPDVAS.allocate(HRU_OUT_VAR_MAX);
  IPDVAB.allocate(SUB_OUT_VAR_MAX);
  IPDVAR.allocate(45);
  IPDHRU.allocate(IPDHRU_MAX);
  HRU_PRINTED.allocate(HRU_MAX);
  ICOLS.allocate(HRU_OUT_VAR_MAX);
  ICOLB.allocate(SUB_OUT_VAR_MAX);
  ICOLR.allocate(REACH_OUT_VAR_MAX);
  ICOLRSV.allocate(41);
  HEDS.allocate(78);
  HEDB.allocate(22);
  HEDR.allocate(45);
  HEDRSV.allocate(41);
  HEDWTR.allocate(40);
}

// Rebuilds the flags from the list, so a later test for one HRU is a single lookup instead of a
// search. With five HRUs and the list 3, 0, 9, 3, only HRU 3 ends up marked.
void mark_printed_hrus() {
  // Clearing first makes the call repeatable: an HRU dropped from the list since the last call
  // loses its mark.
  HRU_PRINTED.fill(0);
  // The count is capped at the list's extent, so a larger count cannot read past its end; a count
  // of 0 or less skips the loop and leaves no HRU marked.
  const int n = std::min(HRU_PRINT_COUNT, IPDHRU.ubound(1));
  for (int i = 1; i <= n; ++i) {
    const int j = IPDHRU(i);
    // Entries outside the HRU range, including unfilled zeros, are skipped without a message, and
    // a duplicate merely sets the same flag to 1 again.
    if (j >= 1 && j <= HRU_PRINTED.ubound(1)) HRU_PRINTED(j) = 1;
  }
}

}  // namespace okav
