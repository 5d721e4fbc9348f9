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
// one short stretch per HRU; the plant stresses, reset to 1 every morning,
// follow them.
const char* const MORNING_ARRAYS[] = {
  "SUBP", "TMX", "TMN", "TMPAV", "HRU_RA", "HRU_RMX", "RHD", "U10", "DAYL", "PCPBAND", "TMXBAND",
  "TMNBAND", "TAVBAND", "RAINSUB", "FRAD", "SURFQ", "QDR", "LATQ", "SEPBTM", "CNDAY", "SOL_CNSW",
  "RCHRG_SRC", "FLAT", "SOL_PRK", "SEDYLD", "LATNO3", "TILENO3", "PERCN", "NO3GW", "MINPGW",
  "NPLNT", "PPLNT",
};
const char* const HRU_DAY_ARRAYS[] = {
  // Plant stresses of the day.
  "STRSA", "STRSN", "STRSP", "STRSTMP",
  // Water, snow, weather generator and water table.
  "BRT", "BSS", "CANMX", "CANSTOR", "EO_30D", "EPCO", "ESCO", "LAT_TTIME", "NEWRTI", "NPCP",
  "OVRLND", "QDAYOUT", "QIRD", "RFQEO_30D", "RND2", "RND3", "RND8", "RND9", "RNDSEED", "SNOEB",
  "SNOTMP", "SNOTMPEB", "SNO_HRU", "SURF_BS", "SWTRG", "WGNCUR", "WGNOLD", "WTAB", "WTAB_MN",
  "WTAB_MX",
  // HRU and soil profile description.
  "HRU_DAFR", "HRU_KM", "HRU_SLP", "SLSOIL", "SOL_ALB", "SOL_AVBD", "SOL_NLY", "SOL_SUMFC",
  "SOL_SUMUL", "SOL_ZMX", "TCONC", "WRT",
  // Soil layers.
  "SOL_FC", "SOL_HK", "SOL_K", "SOL_NH3", "SOL_POR", "SOL_UL", "SOL_Z",
  // Soil water, temperature, nutrients and residue by layer.
  "SOL_FON", "SOL_FOP", "SOL_NO3", "SOL_RSD", "SOL_SOLP", "SOL_ST", "SOL_TMP",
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
  "GW_REVAP", "HRU_SUB", "RCHRG", "RCHRG_DP", "REVAPMN", "SHALLST", "TILE_TTIME",
  // Nutrients, pesticides and urban loads.
  "GWMINP", "GW_NLOSS", "HRUPEST", "IURBAN", "ORGN_CON", "ORGP_CON", "PST_LAG", "RCHRG_N",
  "RI_LUFLG", "SED_CON", "SHALLST_N", "SOLN_CON", "SOLP_CON", "SOL_SUMNO3", "SOL_SUMSOLP",
  "SOL_SW", "URBLU", "WFSH",
  // Septic systems.
  "BZ_PERC", "ISEP_IYR", "ISEP_OPT", "I_SEP", "QSTEMM",
  // Practices.
  "BMP_FLAG", "FILTERW", "GRWAT_I", "VFSI",
  // Potholes.
  "POT_FR", "POT_SEEP",
  // Sub-daily steps.
  "HHSEDY", "HHSURF_BS",
  // Landscape routing.
  "GWQ_RU",
  // Drainage and soil.
  "DDRAIN", "DEP_IMP", "SMX",
};

struct AlignedDelete {
  void operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t(64)); }
};

std::unique_ptr<unsigned char[], AlignedDelete> block_memory;
HruDayBlock block;
// Bytes at the start of each HRU's block that hold the morning values.
std::size_t morning_bytes = 0;
// The morning arrays of the registry, found once by name.
std::vector<ItemInfo*> morning_items;
bool morning_items_found = false;

// Bytes of one HRU's values of an array placed in the block (8-byte aligned
// so that every element type keeps its alignment).
std::size_t slice_bytes(const ItemInfo& it) {
  const std::size_t bytes = it.count / static_cast<std::size_t>(HRU_MAX) * it.elem_size;
  return (bytes + 7) / 8 * 8;
}

bool fits_block(const ItemInfo& it) {
  return it.kind == ItemKind::Array && it.allocated && it.place != nullptr &&
         it.type != ElemType::Text && it.object_dim >= 0 && it.object_stride == 0 &&
         it.lo[it.object_dim] == 1 && it.extent[it.object_dim] == HRU_MAX && it.count > 0;
}

}  // namespace

const HruDayBlock& hru_day_block() { return block; }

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
    stride += slice_bytes(*it);
  };
  for (const char* name : MORNING_ARRAYS) take(name);
  morning_bytes = stride;
  for (const char* name : HRU_DAY_ARRAYS) take(name);
  if (members.empty()) return;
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
    it->place(it->owner, block_memory.get() + offset, stride);
    offset += slice_bytes(*it);
  }
  block.base = block_memory.get();
  block.stride = stride;
  block.hrus = HRU_MAX;
}

void clear_hru_morning_values() {
  if (!morning_items_found) {
    for (const char* name : MORNING_ARRAYS)
      for (ItemInfo* it : state_registry().items())
        if (it->name != nullptr && std::string_view(it->name) == name) {
          morning_items.push_back(it);
          break;
        }
    morning_items_found = true;
  }
  // Placed ones lie in the morning stretch of the blocks; any other (not
  // placed, or allocated again since) is cleared whole.
  const unsigned char* first = block.base;
  const unsigned char* last = block.base + morning_bytes;
  bool placed = false;
  for (ItemInfo* it : morning_items) {
    const unsigned char* p = static_cast<const unsigned char*>(it->data);
    if (it->object_stride != 0 && first != nullptr && p >= first && p < last) placed = true;
    else if (it->allocated) it->clear(it->owner);
  }
  if (!placed) return;
  unsigned char* p = block.base;
  for (int j = 0; j < block.hrus; ++j, p += block.stride) std::memset(p, 0, morning_bytes);
}

void hru_day_array_names(std::vector<const char*>& morning, std::vector<const char*>& others) {
  morning.assign(std::begin(MORNING_ARRAYS), std::end(MORNING_ARRAYS));
  others.assign(std::begin(HRU_DAY_ARRAYS), std::end(HRU_DAY_ARRAYS));
}

}  // namespace okav
