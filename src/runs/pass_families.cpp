// The land and channel state that every pass starts from: per family, one
// list of the state items it stores before the first pass and puts back,
// clears or derives before each later one.  A state item added to a family
// later joins its family's list.
//
// Most items are copied into a stored copy of their own name (ORIG_...).
// The values a pass changes that have no such copy, and whose start-up value
// the first pass starts from (the management schedule's position and the
// settings its operations store, the land use and what it scales, the reach
// deposits, the urban and septic stores, ...), are kept in copies made once,
// before the first pass, only in runs of several passes.
#include <cstring>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "runs/pass_lists.hpp"
#include "runs/runs.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

using pass_lists::Act;
using pass_lists::Step;

const ItemInfo& item(const char* name) {
  const ItemInfo* it = state_registry().find(name);
  if (it == nullptr || !it->allocated)
    fatal(std::string("the stored initial state names ") + name +
          ", which is not an allocated item of the model state");
  return *it;
}

// Element-by-element copy between two items of equal extents and element
// type, wherever their elements lie (also in the HRU day block).
void copy_item(const ItemInfo& from, const ItemInfo& to) {
  if (from.count != to.count || from.elem_size != to.elem_size)
    fatal(std::string("the stored copy ") + to.name + " does not have the extents of " +
          from.name);
  if (from.object_stride == 0 && to.object_stride == 0) {
    std::memcpy(to.data, from.data, from.count * from.elem_size);
    return;
  }
  for (std::size_t k = 0; k < from.count; ++k)
    std::memcpy(item_element(to, k), item_element(from, k), from.elem_size);
}

void save_item(const ItemInfo& from, std::vector<unsigned char>& to) {
  to.resize(from.count * from.elem_size);
  for (std::size_t k = 0; k < from.count; ++k)
    std::memcpy(to.data() + k * from.elem_size, item_element(from, k), from.elem_size);
}

void load_item(const std::vector<unsigned char>& from, const ItemInfo& to) {
  for (std::size_t k = 0; k < to.count; ++k)
    std::memcpy(item_element(to, k), from.data() + k * to.elem_size, to.elem_size);
}

void fill_item(const ItemInfo& it, int value) {
  for (std::size_t k = 0; k < it.count; ++k) {
    void* p = item_element(it, k);
    switch (it.type) {
      case ElemType::Int: {
        const int v = value;
        std::memcpy(p, &v, sizeof v);
        break;
      }
      case ElemType::Real: {
        const float v = static_cast<float>(value);
        std::memcpy(p, &v, sizeof v);
        break;
      }
      case ElemType::Double: {
        const double v = static_cast<double>(value);
        std::memcpy(p, &v, sizeof v);
        break;
      }
      case ElemType::Text: std::memset(p, ' ', it.elem_size); break;
    }
  }
}

// The kept copies of one family, in the order of its list's kept items.
struct Kept {
  std::vector<std::vector<unsigned char>> copies;
};

void store_family(const std::vector<Step>& steps, Kept& kept) {
  std::size_t n = 0;
  for (const Step& s : steps) {
    if (s.act == Act::Copy) copy_item(item(s.live), item(s.copy));
    if (s.act == Act::Keep) {
      if (kept.copies.size() <= n) kept.copies.resize(n + 1);
      save_item(item(s.live), kept.copies[n]);
      ++n;
    }
  }
}

void restore_family(const std::vector<Step>& steps, const Kept& kept) {
  std::size_t n = 0;
  for (const Step& s : steps) {
    switch (s.act) {
      case Act::Call: s.call(); break;
      case Act::Copy: copy_item(item(s.copy), item(s.live)); break;
      case Act::Zero: fill_item(item(s.live), 0); break;
      case Act::One: fill_item(item(s.live), 1); break;
      case Act::Keep:
        if (n < kept.copies.size()) load_item(kept.copies[n], item(s.live));
        ++n;
        break;
    }
  }
}

Kept kept_plants, kept_soil, kept_water, kept_ponds, kept_channels;
// The copies belong to the state they were taken from.
const StateResetHook forget_kept_copies([] {
  for (Kept* k : {&kept_plants, &kept_soil, &kept_water, &kept_ponds, &kept_channels})
    k->copies.clear();
});

}  // namespace

void store_snow_plant_management() { store_family(pass_lists::snow_plant_management(), kept_plants); }
void restore_snow_plant_management() {
  restore_family(pass_lists::snow_plant_management(), kept_plants);
}

void store_soil_pools() { store_family(pass_lists::soil_pools(), kept_soil); }
void restore_soil_pools() { restore_family(pass_lists::soil_pools(), kept_soil); }

void store_hru_water() { store_family(pass_lists::hru_water(), kept_water); }
void restore_hru_water() { restore_family(pass_lists::hru_water(), kept_water); }

void store_ponds_wetlands() { store_family(pass_lists::ponds_wetlands(), kept_ponds); }
void restore_ponds_wetlands() { restore_family(pass_lists::ponds_wetlands(), kept_ponds); }

void store_channels_reservoirs() { store_family(pass_lists::channels_reservoirs(), kept_channels); }
void restore_channels_reservoirs() {
  restore_family(pass_lists::channels_reservoirs(), kept_channels);
}

}  // namespace okav
