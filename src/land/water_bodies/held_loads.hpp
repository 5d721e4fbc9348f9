// The pesticide and bacteria that the water an HRU's pond, wetland or
// pothole captures carries in: held with that water and released with it at
// its concentration, as the water bodies hold and release their sediment's
// nutrients. No decay or die-off acts on them while they are held.
#pragma once

namespace okav {

enum class HeldStore { pond = 0, wetland = 1, pothole = 2 };

// Moves `runoff_share` of HRU j's runoff loads as they stand (dissolved and
// sorbed pesticide, bacteria in the runoff and on its sediment) and
// `lateral_share` of its lateral-flow pesticide into the store's pools.
void hold_runoff_loads(HeldStore s, int j, float runoff_share, float lateral_share);

// Notes HRU j's day loads of the runoff as they stand, for a store that
// takes its parts of them step by step (hold_noted_loads).
void note_runoff_loads(int j);

// Moves `share` of the noted runoff loads out of HRU j's loads into the
// store's pools, never more than a load still holds.
void hold_noted_loads(HeldStore s, int j, float share);

// Gives `share` (0 to 1) of every pool back to HRU j's surface runoff (the
// dissolved pesticide to the runoff's, the sorbed to the sediment's, the
// bacteria as they came) and keeps the rest.
void release_held_loads(HeldStore s, int j, float share);

// Keeps `keep` (0 to 1) of every pool: the rest leaves the watershed with
// water taken out of the store for use.
void keep_held_share(HeldStore s, int j, float keep);

// Keeps `keep` of the pesticide sorbed to the store's sediment and of the
// bacteria on it, as the store keeps the nutrients on its sediment; the
// rest settles with that sediment onto the store's bed, its pesticide into
// the HRU's surface soil layer.
void settle_held_sorbed(HeldStore s, int j, float keep);

// A store that runs dry leaves what it held on its bed, as it does its
// nutrients.
void clear_held_loads(HeldStore s, int j);

}  // namespace okav
