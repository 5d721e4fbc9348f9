// Derivation of the initial state from the inputs, once per program run after
// every input file has been read: each HRU's soil chemistry and physics, then
// the drainage areas, the water use, the hydrologic times and the ponds, in
// this order (each step reads what the steps before it left).
#include <algorithm>

#include "input/initial_state.hpp"
#include "input/input.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Number of pesticides in use: the sequence numbers the readers gave (1 to
// the count, without gaps).  A pesticide the start-up count flagged but no
// reader kept gets no number and no slot, so every slot in use holds a
// database pesticide.
int pesticides_in_use() {
  int count = 0;
  for (int id = 1; id <= NOPE.extent(1); ++id)
    if (NOPE(id) > 0) ++count;
  return std::min(count, NPNO.extent(1));
}

}  // namespace

void READINPT() {
  // Organic carbon and nitrogen of the layers start empty; carbon model 2
  // fills them per HRU.
  SOL_WOC = 0.0f;
  SOL_WON = 0.0f;

  // From here on the routed pesticide is known by its number among the
  // pesticides in use; one that no HRU uses (or that the database does not
  // hold) is not routed.
  if (ROUTED_PEST > 0)
    ROUTED_PEST = ROUTED_PEST <= NOPE.extent(1) ? NOPE(ROUTED_PEST) : 0;

  PEST_USED_COUNT = pesticides_in_use();

  // DAY_OF_YEAR is the HRU being derived until the day loop sets the day;
  // CUR_HRU follows it, so that a message or a trap names that HRU rather
  // than the last one a reader left.
  const int hrus = HRU_COUNT;
  for (DAY_OF_YEAR = 1; DAY_OF_YEAR <= hrus; ++DAY_OF_YEAR) {
    CUR_HRU = DAY_OF_YEAR;
    SOIL_CHEM();
    SOIL_PHYS();
  }
  CUR_HRU = 0;

  RTEINIT();
  H2OMGT_INIT();
  HYDROINIT();
  IMPND_INIT();
}

}  // namespace okav
