// Routing-unit file: the parameters of one routing unit of a subbasin and
// the share of the unit's area that lies in each of the subbasin's HRUs,
// from which the unit's soil erodibility is weighted.
//
// The shares are kept under the watershed number of each HRU, so that units
// of the same number in different subbasins keep their own shares.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"
#include "input/object_files.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READRU() {
  io::InFile& f = io::RU_FILE;
  const int s = CUR_SUBBASIN;
  const int u = CUR_ROUTING_UNIT;
  if (s < 1 || s > DARU_KM.extent(1))
    objfile::refuse_object_number(f, "routing-unit file", "second number",
                                  "subbasins of the routing-unit tables", s, DARU_KM.extent(1));
  if (u < 1 || u > DARU_KM.extent(2))
    objfile::refuse_object_number(f, "routing-unit file", "first number", "routing units", u,
                                  DARU_KM.extent(2));

  // Title, then values 1 to 10, one per line; the end of the file leaves the
  // rest at 0 and so does a value left blank; one that is no number ends the
  // run naming its line.
  float value[10] = {};
  int value_line[10] = {};
  bool more = f.next_line();
  for (int k = 0; k < 10; ++k) {
    if (!more) break;
    float x = 0.0f;
    const io::ReadResult r = io::read_list_given(f, "routing-unit value", x);
    if (r == io::ReadResult::End) more = false;
    if (r == io::ReadResult::Ok) {
      value[k] = x;
      value_line[k] = f.line_number();
    }
  }
  // A routing unit's area lies between none and the Earth's land (km2); an
  // area given is at least a square metre (1e-6 km2), below which the
  // depth of the water routed over it (its volume over the area) leaves the
  // range of reals.  Its sediment transport coefficient and overland slope
  // are never negative.
  limits::require_within(f, value_line[1], "DARU_KM", value[1], 0.0f, limits::kEarthLandHa / 100.0f);
  if (value[1] > 0.0f)
    limits::require_within(f, value_line[1], "DARU_KM", value[1], limits::kSmallestAreaKm2,
                           limits::kEarthLandHa / 100.0f);
  limits::require_within(f, value_line[0], "RU_KTC", value[0], 0.0f, limits::kFastestRate);
  limits::require_within(f, value_line[3], "RU_OVS", value[3], 0.0f, 10.0f);
  // An overland slope length below 1e-6 m is none given (50 m follows); none
  // is negative.
  limits::require_not_negative(f, value_line[2], "RU_OVSL", value[2]);
  if (value[2] < 1.0e-6f) value[2] = 50.0f;  // overland slope length (m)

  // One line per HRU of the subbasin, in the subbasin's order: the HRU's
  // number and its share.  The share goes by position, so the number must
  // name the HRU of that position, by its number in the watershed or in the
  // subbasin (0 gives none, as stored files write it where the number is
  // only a placeholder): lines in another order would put a unit's area on
  // HRUs too small to hold it.
  const int first = HRU1(s);
  const int count = HRUTOT(s);
  if (count > 0 && !f.is_open())
    fatal_input(f.name(), 0, "routing-unit file", "the file cannot be opened");
  double sum = 0.0;
  int first_line = 0;
  for (int k = 1; k <= count; ++k) {
    int hru = 0;
    float share = 0.0f;
    io::read_list_required(f, "HRU share of the routing unit", hru, share);
    if (k == 1) first_line = f.line_number();
    const int j = first + k - 1;
    if (hru != 0 && hru != j && hru != k)
      fatal_input(f.name(), f.line_number(), "HRU number of the routing unit",
                  "the line names HRU " + std::to_string(hru) + " where its position gives the "
                  "share to HRU " + std::to_string(j) + " (HRU " + std::to_string(k) +
                  " of subbasin " + std::to_string(s) +
                  "): the HRU lines follow the subbasin's HRUs in order");
    limits::require_within(f, f.line_number(), "HRU share of the routing unit", share, 0.0f,
                           1.0f);
    // The unit's part on the HRU lies within the HRU (1 % over for shares
    // rounded in the file): more would route water the HRU never had.
    const double on_hru = static_cast<double>(share) * static_cast<double>(value[1]);
    if (HRU_KM(j) > 0.0f && on_hru > static_cast<double>(HRU_KM(j)) * 1.01 + 1.0e-9)
      fatal_input(f.name(), f.line_number(), "HRU share of the routing unit",
                  "the share " + limits::value_shown(f, f.line_number(), share) + " of the unit's " +
                      limits::value_text(value[1]) + " km2 puts " +
                      limits::value_text(static_cast<float>(on_hru)) + " km2 on HRU " +
                      std::to_string(j) + ", whose area is " + limits::value_text(HRU_KM(j)) +
                      " km2");
    HRU_RUFR(u, j) = share;
    sum += static_cast<double>(share);
  }
  // The unit's area lies wholly in its HRUs: the shares add up to 1 (a
  // sum off by more than 0.01 is a share mistyped or an HRU line lost).  A
  // unit whose shares are all 0 holds no HRU: nothing is routed over it.
  if (count > 0 && sum != 0.0 && std::fabs(sum - 1.0) > 0.01) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", sum);
    fatal_input(f.name(), f.line_number(), "HRU shares of the routing unit",
                "the shares of routing unit " + std::to_string(u) + " of subbasin " +
                    std::to_string(s) + " on lines " + std::to_string(first_line) + " to " +
                    std::to_string(f.line_number()) + " add up to " + text +
                    "; they must add up to 1 within 0.01");
  }
  // Shares that place HRUs in a unit of no area would route their water over
  // nothing: it would reach no channel.
  if (!(value[1] > 0.0f) && sum > 0.0)
    fatal_input(f.name(), value_line[1] > 0 ? value_line[1] : 3, "DARU_KM",
                "routing unit " + std::to_string(u) + " of subbasin " + std::to_string(s) +
                    " has no area, while its shares on lines " + std::to_string(first_line) +
                    " to " + std::to_string(f.line_number()) +
                    " place HRUs in it: their water would reach no channel; give the unit's "
                    "area in km2");
  float erodibility = 0.0f;
  for (int k = 1; k <= count; ++k) {
    const int j = first + k - 1;
    erodibility += USLE_K(j) * HRU_RUFR(u, j);
  }
  RU_K(s, u) = erodibility;
  RU_OVSL(s, u) = value[2];
  RU_OVS(s, u) = value[3];
  RU_KTC(s, u) = value[0];
  DARU_KM(s, u) = value[1];
}

}  // namespace okav
