// Area bookkeeping of the watershed at start-up: its area in ha, each
// subbasin's and HRU's fraction of it, each subbasin's fraction under a
// growing land cover, and the drainage area upstream of every hydrograph
// store and reach, found by walking the routing network in the order its
// stores feed each other.
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/value_limits.hpp"
#include "input/walk_drainage_areas.hpp"
#include "input/initial_state.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

float watershed_area_km2(const char* who) {
  if (!(WATERSHED_KM2 > 0.0f))
    fatal(std::string(who) + ": the watershed has no area (the " +
          std::to_string(SUBBASIN_COUNT) + " subbasin files read give a total area of " +
          std::to_string(WATERSHED_KM2) + " km2)");
  return WATERSHED_KM2;
}

namespace {

// A number of routing command i that indexes a table lies within it.
int command_index(int i, const char* what, int value, int high) {
  if (value < 1 || value > high)
    fatal_range(io::FIG_FILE.name(), 0,
                std::string(what) + " of routing command " + std::to_string(i) + " (code " +
                    std::to_string(ICODES(i)) + ")",
                what, value, 1, high);
  return value;
}
int store_of(int i, int value) {
  return command_index(i, "hydrograph stores", value, HYD_DAKM.extent(1));
}

bool is_recorded_input(int code) {
  return code == 6 || code == 7 || code == 8 || code == 10 || code == 11;
}

}  // namespace

void RTEINIT() {
  WATERSHED_HA = WATERSHED_KM2 * 100.0f;
  // The HRUs' shares need an area to share out.  Subbasins without HRUs
  // whose areas are all 0 take no share of a watershed of no area.
  const float area = HRU_COUNT > 0 ? watershed_area_km2("drainage areas") : WATERSHED_KM2;

  for (int i = 1; i <= SUBBASIN_COUNT; ++i) SUB_FR(i) = area > 0.0f ? SUB_KM(i) / area : 0.0f;

  for (int j = 1; j <= HRU_COUNT; ++j) {
    HRU_DAFR(j) = HRU_KM(j) / area;
    // Only HRUs whose cover grows count (not open water, not bare land).
    const int plant = IDPLT(j);
    if (plant > 0 && BIO_E(plant) > 1.0e-6f) SUBFR_NOWTR(HRU_SUB(j)) += HRU_FR(j);
  }

  const int commands = ICODES.extent(1);
  int listed = 0;
  while (listed < commands && ICODES(listed + 1) != 0) ++listed;
  // Recorded inputs carry the drainage area given with them.
  for (int i = 1; i <= listed; ++i)
    if (is_recorded_input(ICODES(i))) store_of(i, IHOUTS(i));

  // The network: each command's store drains what its rule makes of the
  // areas of the stores it reads, taken from the commands whose records it
  // reads, those of the day before included (a command reading a store its
  // writer fills later in the list), all settled in one walk.
  std::vector<AreaLink> links(static_cast<std::size_t>(listed) + 1);
  for (int i = 1; i <= listed; ++i) {
    AreaLink& l = links[static_cast<std::size_t>(i)];
    const int code = ICODES(i);
    if (writes_record(code)) l.record = IHOUTS(i);
    switch (code) {
      case 1:  // subbasin: its own area, which its reach first takes
        command_index(i, "subbasins", INUM1S(i), SUB_FR.extent(1));
        l.own = WATERSHED_KM2 * SUB_FR(INUM1S(i));
        l.store = store_of(i, IHOUTS(i));
        command_index(i, "reaches", INUM1S(i), RCH_DAKM.extent(1));
        break;
      case 2:  // route: the reach drains what flows into it
        l.from[0] = store_of(i, INUM2S(i));
        l.store = store_of(i, IHOUTS(i));
        command_index(i, "reaches", INUM1S(i), RCH_DAKM.extent(1));
        break;
      case 3: {  // reservoir: its seepage goes to the aquifers of its subbasin
        const int r = INUM1S(i);
        const int s = RES_SUB(r);
        if (s > SUBBASIN_COUNT || s > SUB_FR.extent(1) || !(SUB_FR(s) > 0.0f))
          fatal("reservoir " + std::to_string(r) + " (" + reservoir_value_place(r, "RES_SUB") +
                "): RES_SUB names subbasin " + std::to_string(s) +
                ", which has no area to take the reservoir's seepage (" +
                std::to_string(SUBBASIN_COUNT) + " subbasins are read)");
        // The lake lies in the watershed: its surface is no larger.
        const float shed_ha = WATERSHED_KM2 * 100.0f;
        if (!(RES_ESA(r) <= shed_ha && RES_PSA(r) <= shed_ha))
          fatal("reservoir " + std::to_string(r) + " (" +
                reservoir_value_place(r, RES_ESA(r) <= shed_ha ? "RES_PSA" : "RES_ESA") +
                "): its surface area (RES_ESA " + limits::value_text(RES_ESA(r)) + " ha, RES_PSA " +
                limits::value_text(RES_PSA(r)) + " ha) is larger than the watershed (" +
                limits::value_text(shed_ha) + " ha, the area of the " +
                std::to_string(SUBBASIN_COUNT) + " subbasin files read), in which it lies");
        l.from[0] = store_of(i, INUM2S(i));
        l.store = store_of(i, IHOUTS(i));
        break;
      }
      case 5:  // add
        l.from[0] = store_of(i, INUM1S(i));
        l.from[1] = store_of(i, INUM2S(i));
        l.store = store_of(i, IHOUTS(i));
        break;
      case 17: {  // routing unit: the unit's own area
        const int u = INUM1S(i), s = INUM2S(i);
        const bool known = u >= 1 && u <= DARU_KM.ubound(2) && s >= 1 && s <= DARU_KM.ubound(1);
        l.own = known ? DARU_KM(s, u) : 0.0f;
        l.store = store_of(i, IHOUTS(i));
        break;
      }
      case 18:  // landscape routing hands on the water of its inflow's area
        l.from[0] = store_of(i, INUM2S(i));
        l.store = store_of(i, IHOUTS(i));
        break;
      default:
        if (is_recorded_input(code)) {
          l.own = RNUM1S(i);
          l.store = IHOUTS(i);
        }
        break;  // the other commands carry no area of their own
    }
  }
  const std::vector<float> drained = walk_drainage_areas(links, HYD_DAKM);
  // Each store and reach keeps the area of its last writer in the list.
  for (int i = 1; i <= listed; ++i) {
    const AreaLink& l = links[static_cast<std::size_t>(i)];
    if (l.store == 0) continue;
    const float a = drained[static_cast<std::size_t>(i)];
    HYD_DAKM(l.store) = a;
    if (ICODES(i) == 1 || ICODES(i) == 2) RCH_DAKM(INUM1S(i)) = a;
  }
}

}  // namespace okav
