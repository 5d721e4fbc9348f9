// The urban structural BMPs of a subbasin on sub-daily flows. A step table
// holds three quantities for each step 0 .. STEPS_PER_DAY of the day, the
// three of one step together: table[i][0], [1], [2].
#pragma once

#include "land/urban/unit_loads.hpp"

namespace okav {

// Whether a unit that starts working in start_month of start_year works in
// the current month.
bool bmp_unit_in_operation(float start_year, float start_month);

// Discharge (m3/s) of an orifice of diameter d (mm) under a head hd (mm,
// 0 or more) over its centre.
double PIPEFLOW(double d, double hd);

// One day of sedimentation pond `unit` of subbasin CMD_NUM1: flw[i] holds
// the step's runoff reaching the unit (mm; rewritten in a wet step as the
// inflow with the rain on the pond), its orifice outflow and its bypass over
// the weir; sed[i] the solids (t) reaching it, leaving through the orifice
// and over the weir. With `loads`, the pond's loads SP_LOADS go with its
// water and solids: loads->in[i] enters with the step's inflow, and what
// leaves through the orifice and over the weir goes to loads->out[i] and
// loads->bypass[i].
void SED_POND(int unit, float (*flw)[3], float (*sed)[3], UnitLoads* loads = nullptr);

// One day of the sand filter of sedimentation-filtration unit `unit` of
// subbasin CMD_NUM1: flw[i] holds the step's water reaching the filter (mm;
// rewritten in a wet step as the inflow with the rain on the filter), its
// underdrain outflow and its bypass; sed[i] the solids (t) reaching it,
// leaving through the underdrain and with the bypass. The pond and media
// water, the last outflow, the cumulative infiltration and the solids held
// carry over in FT_QPND, FT_QSW, FT_QOUT, FT_FC and FT_SEDPND; the solids the
// media retains add to FT_SED_CUMUL. With `loads`, the filter's loads
// FT_LOADS go with its water and solids as the pond's do (SED_POND).
void SAND_FILTER(int unit, float (*flw)[3], float (*sed)[3], UnitLoads* loads = nullptr);

// Removal efficiency (0..1) of a clean filter bed of porosity `porosity`,
// depth `depth_mm` and grains of `grain_mm` for particles of diameter dp_cm
// and density rho_p (g/cm3) under an approach velocity u_cm_s at temp_c
// degrees C, with the attachment efficiency alpha; grain diameter dc_cm.
double filter_removal(double u_cm_s, double temp_c, double dp_cm, double dc_cm, double rho_p,
                      double alpha, double porosity, double depth_mm, double grain_mm);

// What the units of a subbasin took in the day of the runoff (mm, as
// SUB_UBNRUNOFF) and solids (t, as SUB_UBNTSS) that reached them: in each
// step, each unit's share less what passed it untreated over its weir (a
// unit not yet working takes none). What they give back besides that bypass
// is water and solids released from the units. By UnitLoad (element 0
// unused), in the units of the subbasin's day totals: the loads the units'
// inflow brought in, the loads their outflow, bypass and release gave back,
// what settled with the solids they trapped, what left with their seepage,
// and what left with the retention-irrigation ponds' pumped water and
// solids onto the land; of that, `loads_to_soil` the nitrate and soluble P
// that joined the irrigated HRUs' top soil layer.
struct PracticesTake {
  float water = 0.0f;
  float solids = 0.0f;
  double loads_in[UNIT_LOAD_COUNT + 1]{};
  double loads_out[UNIT_LOAD_COUNT + 1]{};
  double loads_trapped[UNIT_LOAD_COUNT + 1]{};
  double loads_lost[UNIT_LOAD_COUNT + 1]{};
  double loads_pumped[UNIT_LOAD_COUNT + 1]{};
  double loads_to_soil[UNIT_LOAD_COUNT + 1]{};
};

// The urban structural BMPs of subbasin CMD_NUM1 for the day, after its last
// HRU: each sedimentation-filtration and retention-irrigation unit takes its
// share of the steps' urban runoff SUB_UBNRUNOFF and solids SUB_UBNTSS, and
// what the units give back replaces the shares; one step record per unit
// and step goes to bmp-sedfil.out and bmp-ri.out. The units' share of a
// step's runoff brings that share of the step's part of the day's
// water-borne loads of the HRUs that drain to them (SUB_UBNLOADS), their
// share of the step's solids that of the sediment-borne loads (with the
// oxygen demand); the units hold them with their water and solids, and the
// subbasin's day totals of those loads take back what the units give back
// with their water and solids. The nitrate and soluble P of the pumped
// water join the top soil layer of the HRUs it irrigated, in the parts of
// it their soil took in (RI_SOIL_M3). Returns what the units took of the
// day's runoff and solids and what they did with the loads.
PracticesTake DISTRIBUTED_BMPS();

// One day of retention-irrigation pond `unit` of subbasin CMD_NUM1:
// riflw[i] holds the step's runoff reaching the unit (mm over the
// subbasin's area less the pond's; rewritten as the inflow with the rain on
// the pond), the bypass of a full pond and the water pumped for
// irrigation; rised[i] the solids (t) reaching it, bypassing it and pumped
// out with the water. With `loads`, the pond's loads RI_LOADS go with its
// water and solids as the sedimentation pond's do (SED_POND): the bypass's
// to loads->bypass[i], the seepage's to loads->lost, the pumped water's and
// solids' to loads->pumped.
void RI_POND(int unit, float (*riflw)[3], float (*rised)[3], UnitLoads* loads = nullptr);

}  // namespace okav
