// The management operations of an HRU's schedule: the dispatcher that
// carries out the operation at the HRU's schedule pointer, and the routines
// that act for its operation codes.  Each works on HRU CUR_HRU and takes the
// current operation's values from the OP_ scalars of the state.
#pragma once

#include <span>

namespace okav {

void SCHED_MGT();    // carries out the operation at NOP(CUR_HRU) and moves the pointer on
void PLANTOP();      // starts the growing season of the plant just planted
void IRRSUB();       // scheduled irrigation from an aquifer or from outside the watershed
void FERT();         // fertiliser application OP_FERT_ID, OP_FERT_KG, OP_FERT_SURFACE
void APPLY();        // pesticide application OP_PEST_ID, OP_PEST_KG, OP_PEST_DEPTH
void HARVKILLOP();   // harvest and kill
void HARVESTOP();    // harvest by cutting; the plant keeps growing
void HARVGRAINOP();  // grain harvest; the plant keeps growing
void KILLOP();       // kill without harvest
void BURNOP();       // burning of the plant cover and surface residue

// Tillage factors of the layers of HRU j that a mixing to depth `dtil` (mm)
// with efficiency `emix` reached, less the biological-mixing fraction
// `bmix` (0 for a tillage); `sol_thick` holds the layer thicknesses (mm),
// first layer first.  Soil carbon model 1 reads the factors.
void TILLFACTOR(int j, float bmix, float emix, float dtil, std::span<const float> sol_thick);

// Puts `amount` kg/ha of fertiliser n into layers 1 and 2 of HRU j, the
// share `surface` into layer 1: mineral nitrogen and phosphorus and, by the
// soil carbon model, its organic part; `carbon` is the organic-carbon
// fraction of the material.
void FERT_SPLIT(int j, int n, float amount, float surface, float carbon);
// The same with the mineral phosphorus fraction `mineral_p` in place of the
// fertiliser's own.
void fert_split_with_p(int j, int n, float amount, float surface, float carbon, float mineral_p);
// Adds the bacteria of `amount` kg/ha of fertiliser or manure n to the
// foliage and surface-soil bacteria of HRU j.
void FERT_BACT(int j, int n, float amount);

// Adds AMOUNT kg/ha of fertiliser-database entry n applied on HRU j to the
// watershed's fertiliser totals (outside warm-up years).
void add_fertiliser_to_watershed(int j, int n, float amount);

// Share of a sprayed pesticide dose that the foliage of leaf area index
// `lai` catches (0 to about 0.95); the rest reaches the surface layer.
float pesticide_foliage_fraction(float lai);

// Operation codes of a management schedule that the scheduler itself reads.
constexpr int MGT_PLANT_OP = 1;
constexpr int MGT_YEAR_SEPARATOR_OP = 17;

#ifdef OKAV_CHECKED
// Tests may set this to see each routine that the scheduler or the
// dispatcher is about to call ("SCHED_MGT", "PLANTOP", "FERT", ...), with
// CUR_HRU and NOP in the state; when it returns false the routine is not
// called and the test stands in for it.  The program never sets it.
extern bool (*management_step_probe)(const char* routine);
inline bool management_step(const char* routine) {
  return management_step_probe == nullptr || management_step_probe(routine);
}
#else
inline bool management_step(const char*) { return true; }
#endif

}  // namespace okav
