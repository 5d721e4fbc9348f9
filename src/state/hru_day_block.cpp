#include "state/hru_day_block.hpp"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/array.hpp"
#include "state/capacities.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

// What an HRU-day reads or writes, by process, in block order.  The values
// cleared every morning (SIM_INITDAY) come first, so that the morning clear is
// one short stretch per HRU; the plant stresses and what the other
// start-of-day passes read follow them.
const char* const MORNING_ARRAYS[] = {
  "SUBP", "TMX", "TMN", "TMPAV", "HRU_RA", "HRU_RMX", "RHD", "U10", "DAYL", "PCPBAND", "TMXBAND",
  "TMNBAND", "TAVBAND", "SURFQ", "QDR", "LATQ", "SEPBTM", "CNDAY", "SOL_CNSW",
  "FLAT", "SOL_PRK", "SEDYLD", "LATNO3", "TILENO3", "PERCN", "NO3GW", "MINPGW",
  "NPLNT", "PPLNT",
};
// The plant stresses, reset to 1 (unstressed) every morning.
const char* const UNSTRESSED_ARRAYS[] = {"STRSA", "STRSN", "STRSP", "STRSTMP"};
// Read by the start-of-day passes over every HRU (the weather generator's
// state, the profile sums of nitrogen and phosphorus): with the morning
// values they make the start of each HRU's block.
const char* const DAY_START_ARRAYS[] = {
  "HRU_SUB", "NPCP", "RNDSEED", "WGNCUR", "WGNOLD",
  "SOL_NLY", "SOL_NO3", "SOL_NH3", "SOL_SOLP", "SOL_SUMNO3", "SOL_SUMSOLP",
};
// The rest of the HRU day.
const char* const HRU_DAY_ARRAYS[] = {
  // Water, snow, weather generator and water table.
  "BRT", "BSS", "CANMX", "CANSTOR", "EO_30D", "EPCO", "ESCO", "LAT_TTIME", "NEWRTI",
  "OVRLND", "QDAYOUT", "QIRD", "RFQEO_30D", "RND2", "RND3", "RND8", "RND9", "SNOEB",
  "SNOTMP", "SNOTMPEB", "SNO_HRU", "SURF_BS", "SWTRG", "WTAB", "WTAB_MN",
  "WTAB_MX",
  // HRU and soil profile description.
  "HRU_DAFR", "HRU_KM", "HRU_SLP", "SLSOIL", "SOL_ALB", "SOL_AVBD", "SOL_SUMFC",
  "SOL_SUMUL", "SOL_ZMX", "TCONC", "WRT",
  // Soil layers.
  "SOL_FC", "SOL_HK", "SOL_K", "SOL_POR", "SOL_UL", "SOL_Z",
  // Soil water, temperature, nutrients and residue by layer.
  "SOL_FON", "SOL_FOP", "SOL_RSD", "SOL_ST", "SOL_TMP",
  // Soil nitrogen and phosphorus cycling by layer.
  "SOL_ORGN", "SOL_AORGN", "SOL_ORGP", "SOL_ACTP", "SOL_STAP", "SOL_CBN", "SOL_CLAY", "SOL_CAL",
  "SOL_WPMM", "CONV_WT", "PSP_STORE", "SSP_STORE", "A_DAYS",
  // Plants.
  "BIO_MS", "BIO_TARG", "BIO_YRMS", "CHT", "CURYR_MAT", "DORMHR", "HVSTIADJ", "ICR", "IDORM",
  "IDPLT", "IGRO", "IGROTREE", "LAIDAY", "LAIMXFR", "LAI_YRMX", "OLAI", "PHUBASE", "PHU_PLT",
  "PLANTN", "PLANTP", "PLTFR_N", "PLTFR_P", "PLT_ET", "PLT_PET", "RWT", "SOL_COV", "STRSA_SUM",
  "STRSN_SUM", "STRSP_SUM", "STRSTMP_SUM", "STRSW_SUM", "STSOL_RD",
  // Management.
  "AUTO_NSTRS", "AUTO_WSTR", "BIOMIX", "ICFRT", "ICPST", "IGRZ", "NOP", "NOPMX", "PHUACC", "STRSW",
  "TNYLD", "TNYLDA", "YR_SKIP",
  // Groundwater.
  "AIRD", "ALPHA_BFE", "ALPHA_BFE_D", "DEEPST", "GWQMN", "GW_DELAYE", "GW_Q", "GW_QDEEP",
  "GW_REVAP", "RCHRG", "RCHRG_DP", "RCHRG_SRC", "REVAPMN", "SHALLST", "TILE_TTIME",
  // Nutrients, pesticides and urban loads.
  "GWMINP", "GW_NLOSS", "HRUPEST", "IURBAN", "ORGN_CON", "ORGP_CON", "PST_LAG", "RCHRG_N",
  "RI_LUFLG", "SED_CON", "SHALLST_N", "SOLN_CON", "SOLP_CON",
  "SOL_SW", "URBLU", "WFSH",
  // Septic systems.
  "BZ_PERC", "ISEP_IYR", "ISEP_OPT", "I_SEP", "QSTEMM",
  // Practices.
  "BMP_FLAG", "FILTERW", "GRWAT_I", "VFSI",
  // Potholes.
  "POT_FR", "POT_SEEP",
  // Water use: the month's withdrawals and the stores they draw on besides
  // the aquifers.
  "WUPND", "WUSHAL", "WUDEEP", "PND_VOL", "HRU_HA",
  // Erosion and the loads of lateral and groundwater flow.
  "USLE_CFAC", "USLE_MULT", "CKLSP", "DET_SAN", "DET_SIL", "DET_CLA", "DET_SAG", "DET_LAG",
  "SANYLD", "SILYLD", "CLAYLD", "SAGYLD", "LAGYLD", "SEDORGN", "SEDORGP", "LAT_SED", "LAT_ORGN",
  "LAT_ORGP",
  // Sub-daily steps.
  "HHSEDY", "HHSURF_BS",
  // Landscape routing.
  "GWQ_RU",
  // Drainage and soil.
  "DDRAIN", "DEP_IMP", "SMX",
  // Nitrate and soluble phosphorus carried by the day's water.
  "ANION_EXCL", "DIS_STREAM", "LDRAIN", "PPERCO_SUB", "SOL_BD", "SURQNO3", "SURQSOLP", "PERCP",
  // Pesticide on the foliage and carried off the land; bacteria pools.
  "PLT_PST", "PST_ENR", "ZDB", "PST_SED", "PST_SURQ", "BACTP_PLT", "BACTLP_PLT", "BACTPQ", "BACTLPQ",
  "BACTPS", "BACTLPS",
  // Monthly sums of the HRU and its water bodies.
  "HRUMONO", "WTRMON",
  // The HRU's day added to its subbasin, and the inflow terms it clears.
  "HRU_FR", "BMPDRAIN", "TMP_HI", "TMP_LO", "SEDMINPA", "SEDMINPS", "CHL_A", "CBODU",
  "DOXQ", "SHALLIRR", "DEEPIRR", "POTFLWI", "POTSEDI", "POTSANI", "POTSILI", "POTCLAI", "POTSAGI",
  "POTLAGI",
};

struct AlignedDelete {
  void operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t(64)); }
};

std::unique_ptr<unsigned char[], AlignedDelete> block_memory;
HruDayBlock block;
// Bytes at the start of each HRU's block that hold the morning values.
std::size_t morning_bytes = 0;
// The morning and unstressed arrays of the registry, found once by name.
std::vector<ItemInfo*> morning_items;
std::vector<ItemInfo*> unstressed_items;
bool reset_items_found = false;

// Bytes of one HRU's values of an array placed in the block.
std::size_t slice_bytes(const ItemInfo& it) {
  return it.count / static_cast<std::size_t>(HRU_MAX) * it.elem_size;
}

// Offset of the next slice of an array: aligned to its element size, so every
// element type keeps its alignment (the stride is a multiple of 64).
std::size_t aligned_for(std::size_t offset, const ItemInfo& it) {
  return (offset + it.elem_size - 1) / it.elem_size * it.elem_size;
}

bool fits_block(const ItemInfo& it) {
  return it.kind == ItemKind::Array && it.allocated && it.place != nullptr &&
         it.type != ElemType::Text && it.object_dim >= 0 && it.object_stride == 0 &&
         it.lo[it.object_dim] == 1 && it.extent[it.object_dim] == HRU_MAX && it.count > 0;
}

// True when the item lives in the current block.
bool in_block(const ItemInfo& it) {
  const unsigned char* p = static_cast<const unsigned char*>(it.data);
  return it.object_stride != 0 && block.base != nullptr && p >= block.base &&
         p < block.base + block.stride;
}

void find_reset_items() {
  if (reset_items_found) return;
  std::unordered_map<std::string_view, ItemInfo*> by_name;
  for (ItemInfo* it : state_registry().items())
    if (it->name != nullptr) by_name.emplace(it->name, it);
  for (const char* name : MORNING_ARRAYS)
    if (by_name.count(name)) morning_items.push_back(by_name[name]);
  for (const char* name : UNSTRESSED_ARRAYS)
    if (by_name.count(name)) unstressed_items.push_back(by_name[name]);
  reset_items_found = true;
}

}  // namespace

const HruDayBlock& hru_day_block() { return block; }

namespace {
// Calls f on every listed array of the registry.
template <class F>
void for_each_listed(F f) {
  struct List {
    const char* const* first;
    const char* const* last;
  };
  const List lists[] = {{std::begin(MORNING_ARRAYS), std::end(MORNING_ARRAYS)},
                        {std::begin(UNSTRESSED_ARRAYS), std::end(UNSTRESSED_ARRAYS)},
                        {std::begin(DAY_START_ARRAYS), std::end(DAY_START_ARRAYS)},
                        {std::begin(HRU_DAY_ARRAYS), std::end(HRU_DAY_ARRAYS)}};
  std::unordered_map<std::string_view, ItemInfo*> by_name;
  for (ItemInfo* it : state_registry().items())
    if (it->name != nullptr) by_name.emplace(it->name, it);
  for (const List& list : lists)
    for (const char* const* n = list.first; n != list.last; ++n) {
      const auto found = by_name.find(*n);
      if (found != by_name.end() && found->second->kind == ItemKind::Array) f(*found->second);
    }
}
}  // namespace

void defer_hru_day_storage() {
  for_each_listed([](ItemInfo& it) { it.defer_storage = it.own_storage != nullptr; });
}

void place_hru_day_arrays() {
  block_memory.reset();
  block = HruDayBlock{};
  morning_bytes = 0;

  std::unordered_map<std::string_view, ItemInfo*> by_name;
  for (ItemInfo* it : state_registry().items())
    if (it->name != nullptr) by_name.emplace(it->name, it);

  std::vector<ItemInfo*> members;
  std::size_t stride = 0;
  auto take = [&](const char* name) {
    const auto found = by_name.find(name);
    if (found == by_name.end()) return;
    ItemInfo* it = found->second;
    for (const ItemInfo* m : members)
      if (m == it) return;
    if (HRU_MAX < 1 || !fits_block(*it)) return;
    members.push_back(it);
    stride = aligned_for(stride, *it) + slice_bytes(*it);
  };
  for (const char* name : MORNING_ARRAYS) take(name);
  morning_bytes = stride;
  for (const char* name : UNSTRESSED_ARRAYS) take(name);
  for (const char* name : DAY_START_ARRAYS) take(name);
  const std::size_t start_bytes = stride;
  for (const char* name : HRU_DAY_ARRAYS) take(name);
  // Arrays allocated without storage that do not go into the block get
  // their own now.
  auto own_the_rest = [&] {
    for_each_listed([](ItemInfo& it) {
      if (it.defer_storage && it.object_stride == 0 && it.allocated) it.own_storage(it.owner);
      it.defer_storage = false;
    });
  };
  if (members.empty()) {
    morning_bytes = 0;
    own_the_rest();
    return;
  }
  stride = (stride + 63) / 64 * 64;

  const std::size_t hrus = static_cast<std::size_t>(HRU_MAX);
  if (stride > SIZE_MAX / hrus || stride * hrus > static_cast<std::size_t>(PTRDIFF_MAX))
    state_alloc_failure("HRU day block");
  try {
    block_memory.reset(new (std::align_val_t(64)) unsigned char[stride * hrus]());
  } catch (const std::bad_alloc&) {
    state_alloc_failure("HRU day block");
  }

  std::size_t offset = 0;
  for (ItemInfo* it : members) {
    offset = aligned_for(offset, *it);
    it->place(it->owner, block_memory.get() + offset, stride);
    offset += slice_bytes(*it);
  }
  block.base = block_memory.get();
  block.stride = stride;
  block.start_bytes = start_bytes;
  block.hrus = HRU_MAX;
  own_the_rest();
}

void reset_hru_morning_values(void (*each_hru)(int j)) {
  find_reset_items();
  // Placed ones lie in the blocks, the morning values in one stretch at the
  // start; any other (not placed, or allocated again since) is set whole.
  bool morning_placed = false;
  for (ItemInfo* it : morning_items) {
    if (in_block(*it) && static_cast<unsigned char*>(it->data) < block.base + morning_bytes)
      morning_placed = true;
    else if (it->allocated)
      it->clear(it->owner);
  }
  // The stresses are single reals per HRU.
  std::size_t one_at[std::size(UNSTRESSED_ARRAYS)];
  std::size_t ones = 0;
  for (ItemInfo* it : unstressed_items) {
    if (in_block(*it) && it->type == ElemType::Real && it->count == static_cast<std::size_t>(block.hrus)) {
      one_at[ones++] = static_cast<std::size_t>(static_cast<unsigned char*>(it->data) - block.base);
      continue;
    }
    if (!it->allocated || it->type != ElemType::Real) continue;
    const float one = 1.0f;
    for (std::size_t k = 0; k < it->count; ++k) std::memcpy(item_element(*it, k), &one, sizeof one);
  }
  if (!morning_placed && ones == 0) {
    if (each_hru != nullptr)
      for (int j = 1; j <= HRU_MAX; ++j) each_hru(j);
    return;
  }

  const std::size_t clear = morning_placed ? morning_bytes : 0;
  unsigned char* p = block.base;
  for (int j = 1; j <= block.hrus; ++j, p += block.stride) {
    prefetch_hru_day_start(j + DAY_START_PREFETCH_AHEAD);
    std::memset(p, 0, clear);
    for (std::size_t k = 0; k < ones; ++k) {
      const float one = 1.0f;
      std::memcpy(p + one_at[k], &one, sizeof one);
    }
    if (each_hru != nullptr) each_hru(j);
  }
  if (each_hru != nullptr)
    for (int j = block.hrus + 1; j <= HRU_MAX; ++j) each_hru(j);
}

void hru_day_array_names(std::vector<const char*>& morning, std::vector<const char*>& others) {
  morning.assign(std::begin(MORNING_ARRAYS), std::end(MORNING_ARRAYS));
  others.assign(std::begin(UNSTRESSED_ARRAYS), std::end(UNSTRESSED_ARRAYS));
  others.insert(others.end(), std::begin(DAY_START_ARRAYS), std::end(DAY_START_ARRAYS));
  others.insert(others.end(), std::begin(HRU_DAY_ARRAYS), std::end(HRU_DAY_ARRAYS));
}

}  // namespace okav
