// Database fields that the readers store but that no process reads: the two
// root-to-shoot values of the plant database, the random roughness of the
// tillage implements, the septic types' total nitrogen and phosphorus and
// their names.  They are created by the reader of their database, with the
// extent of its value tables.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<float> RSR1;         // plant database record 5, value 6 (0.4 where not above 0)
extern Array1<float> RSR2;         // plant database record 5, value 7 (0.2 where not above 0)
extern Array1<float> RANRNS;       // random roughness left by the tillage implement (mm)
extern Array1<float> SPTTNCONCS;   // total nitrogen of the septic effluent (mg/L)
extern Array1<float> SPTTPCONCS;   // total phosphorus of the septic effluent (mg/L)
extern Table<Text<4>, 50> SPTNAMES;  // septic type names

}  // namespace okav
