// Derivation of the initial state from the inputs, once per program run after
// every input file has been read: each HRU's soil chemistry and physics, then
// the drainage areas, the water use, the hydrologic times and the ponds, in
// this order (each step reads what the steps before it left).
#include <algorithm>
#include <cstdio>

#include "base/fatal.hpp"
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

// The text the trap message gives while an HRU is derived.
char derivation_text[512];

}  // namespace

void note_derivation(DerivationStage stage, int h) {
  CUR_HRU = h;
  const std::string hru_file(HRU_FILE_NAME(h).trimmed());
  const std::string soil_file(SOL_FILE_NAME(h).trimmed());
  const std::string chm_file(CHM_FILE_NAME(h).trimmed());
  if (stage == DerivationStage::Soil) {
    if (chm_file.empty())
      std::snprintf(derivation_text, sizeof derivation_text,
                    "the soil of the HRU from soil file %s, lines 2 to 21 (no soil chemical file)",
                    soil_file.c_str());
    else
      std::snprintf(derivation_text, sizeof derivation_text,
                    "the soil of the HRU from soil file %s, lines 2 to 21, and soil chemical "
                    "file %s, lines 4 to 8 and 12 on",
                    soil_file.c_str(), chm_file.c_str());
  } else {
    std::snprintf(derivation_text, sizeof derivation_text,
                  "the hydrologic times of the HRU from HRU file %s, lines 3 to 6 (SLSUBBSN, "
                  "HRU_SLP, OV_N, LAT_TTIME), soil file %s and the tributary of its subbasin "
                  "file (CH_L1 to CH_N, lines 25 to 29)",
                  hru_file.c_str(), soil_file.c_str());
  }
  set_derivation_note(derivation_text);
}

void derivation_done() {
  set_derivation_note(nullptr);
  CUR_HRU = 0;
}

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
    note_derivation(DerivationStage::Soil, DAY_OF_YEAR);
    SOIL_CHEM();
    SOIL_PHYS();
  }
  derivation_done();

  RTEINIT();
  H2OMGT_INIT();
  HYDROINIT();
  IMPND_INIT();
}

}  // namespace okav
