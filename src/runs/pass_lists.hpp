// The lists of the stored initial state, one per family, in the order the
// family is put back between passes.
#pragma once

#include <vector>

namespace okav::pass_lists {

enum class Act {
  Copy,      // stored into its own copy `copy` before the first pass, put back from it
  Zero,      // set to 0 (texts blank)
  One,       // set to 1
  Keep,      // stored before the first pass and put back: its start-up value
  Call,      // a recomputation from the state put back so far
};

struct Step {
  const char* live;
  Act act;
  const char* copy = nullptr;
  void (*call)() = nullptr;
};

const std::vector<Step>& snow_plant_management();
const std::vector<Step>& soil_pools();
const std::vector<Step>& hru_water();
const std::vector<Step>& ponds_wetlands();
const std::vector<Step>& channels_reservoirs();

}  // namespace okav::pass_lists
