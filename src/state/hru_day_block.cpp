#include "state/hru_day_block.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "state/array.hpp"
#include "state/capacities.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

// One array of the working set, named by the state item itself, so that the
// compiler checks every entry.  One entry a line.
struct Listed {
  const void* array;
  template <class T, int R, class L>
  constexpr Listed(const Array<T, R, L>& a) : array(&a) {}
};

// What an HRU-day reads or writes, by process, in block order.  The first
// line of each HRU's block holds what the reach commands read of every HRU
// of their subbasin after the HRU days (the share of the subbasin and the air
// temperature of the reach's water, the deep recharge of the transmission
// losses, the irrigation due): they come back to the HRU long after its day,
// when its block has left the caches, and then find it in one line.  The
// values cleared every morning come next (the air temperature and the
// irrigation flag of them first, in that line), so that the morning clear is
// one short stretch per HRU; the plant stresses (which the morning sets to 1)
// and what the other start-of-day passes read follow them.  Where an array
// lies changes speed, never results: land/hru_morning.cpp names what the
// morning clears.  Every array declared HruArray (state/array.hpp) is listed
// here: one outside the block would keep the block's stride in storage of
// its own, a stride of memory for each HRU.
const Listed ROUTED_ARRAYS[] = {
  HRU_FR,
  DEEPST,
  AUTO_WSTR,
};
const Listed MORNING_ARRAYS[] = {
  TMPAV,
  IRR_FLAG,
  SUBP,
  TMX,
  TMN,
  HRU_RA,
  HRU_RMX,
  RHD,
  U10,
  DAYL,
  PCPBAND,
  TMXBAND,
  TMNBAND,
  TAVBAND,
  SURFQ,
  QDR,
  LATQ,
  SEPBTM,
  CNDAY,
  SOL_CNSW,
  FLAT,
  SOL_PRK,
  SEDYLD,
  LATNO3,
  TILENO3,
  PERCN,
  NO3GW,
  MINPGW,
  NPLNT,
  PPLNT,
  SANYLD,
  SILYLD,
  CLAYLD,
  SAGYLD,
  LAGYLD,
  SEDORGN,
  SEDORGP,
  SURQNO3,
  SURQSOLP,
  SEDMINPA,
  SEDMINPS,
  CBODU,
  CHL_A,
  DOXQ,
  PST_SURQ,
  PST_SED,
  HRUPSTD,
  RSPC_D,
  SEDC_D,
  SURFQC_D,
  LATC_D,
  PERCC_D,
};
// The plant stresses, reset to 1 (unstressed) every morning.
const Listed UNSTRESSED_ARRAYS[] = {
  STRSA,
  STRSN,
  STRSP,
  STRSTMP,
};
// Read by the start-of-day passes over every HRU (the weather generator's
// state, the profile sums of nitrogen and phosphorus): with the morning
// values they make the start of each HRU's block.
const Listed DAY_START_ARRAYS[] = {
  HRU_SUB,
  NPCP,
  RNDSEED,
  WGNCUR,
  WGNOLD,
  SOL_NLY,
  SOL_NO3,
  SOL_NH3,
  SOL_SOLP,
  SOL_SUMNO3,
  SOL_SUMSOLP,
};
// The rest of the HRU day.
const Listed HRU_DAY_ARRAYS[] = {
  // Water, snow, weather generator and water table.
  BRT,
  BSS,
  CANMX,
  CANSTOR,
  EO_30D,
  EPCO,
  ESCO,
  LAT_TTIME,
  OVRLND,
  RUNON,
  RUNON_NO3,
  RUNON_SOLP,
  RUNON_BACTP,
  RUNON_BACTLP,
  YLD_BACTP_SURQ,
  YLD_BACTP_SED,
  YLD_BACTLP_SURQ,
  YLD_BACTLP_SED,
  QDAYOUT,
  QIRD,
  RFQEO_30D,
  SNOEB,
  SNOTMP,
  SNOTMPEB,
  SNO_HRU,
  SURF_BS,
  WTAB,
  WTAB_MN,
  WTAB_MX,
  // HRU and soil profile description.
  HRU_HA,
  HRU_DAFR,
  HRU_KM,
  HRU_SLP,
  SLSOIL,
  SOL_ALB,
  SOL_AVBD,
  SOL_SUMFC,
  SOL_ZMX,
  TCONC,
  WRT,
  // Soil layers.
  SOL_FC,
  SOL_POR,
  SOL_UL,
  SOL_Z,
  // Soil water, temperature, nutrients and residue by layer.
  SOL_FON,
  SOL_FOP,
  SOL_RSD,
  SOL_ST,
  SOL_TMP,
  // Soil nitrogen and phosphorus cycling by layer.
  SOL_ORGN,
  SOL_AORGN,
  SOL_ORGP,
  SOL_ACTP,
  SOL_STAP,
  SOL_CBN,
  CONV_WT,
  // Plants.
  BIO_MS,
  BIO_TARG,
  CHT,
  DORMHR,
  HVSTIADJ,
  ICR,
  IDORM,
  IDPLT,
  IGRO,
  LAIDAY,
  LAIMXFR,
  LAI_YRMX,
  OLAI,
  PHUBASE,
  PHU_PLT,
  PLANTN,
  PLANTP,
  PLTFR_N,
  PLTFR_P,
  RWT,
  SOL_COV,
  STRSA_SUM,
  STRSN_SUM,
  STRSP_SUM,
  STRSTMP_SUM,
  STRSW_SUM,
  STSOL_RD,
  // Management.
  AUTO_NSTRS,
  ICFRT,
  ICPST,
  IGRZ,
  NOP,
  NOPMX,
  PHUACC,
  STRSW,
  YR_SKIP,
  // Groundwater.
  AIRD,
  ALPHA_BFE,
  ALPHA_BFE_D,
  GWQMN,
  GW_DELAYE,
  GW_Q,
  GW_QDEEP,
  GW_REVAP,
  RCHRG,
  RCHRG_DP,
  RCHRG_SRC,
  SEEP_CARRY,
  REVAPMN,
  SHALLST,
  TILE_TTIME,
  // Nutrients, pesticides and urban loads.
  SOL_PST,
  PLT_PST,
  GWMINP,
  GW_NLOSS,
  HRUPEST,
  IURBAN,
  ORGN_CON,
  ORGP_CON,
  PST_LAG,
  RCHRG_N,
  RI_LUFLG,
  SED_CON,
  SHALLST_N,
  SOLN_CON,
  SOLP_CON,
  SOL_SW,
  URBLU,
  // Septic systems: the biozone of an HRU with one, every day.
  BZ_PERC,
  ISEP_OPT,
  I_SEP,
  QSTEMM,
  // Practices.
  IOPER,
  BMP_FLAG,
  FILTERW,
  GRWAT_I,
  VFSI,
  // Wetlands and potholes.
  WET_FR,
  PND_FR,
  POT_FR,
  POT_SEEP,
  // The pesticide and bacteria the pond, wetland and pothole hold.
  HELD_PST,
  HELD_BACT,
  // Water use: the month's withdrawals and the stores they draw on besides
  // the aquifers.
  WUPND,
  WUSHAL,
  WUDEEP,
  PND_VOL,
  // Erosion and the loads of lateral and groundwater flow.
  USLE_CFAC,
  LAT_SED,
  LAT_ORGN,
  LAT_ORGP,
  // Sub-daily steps.
  HHSEDY,
  HHSURF_BS,
  // Landscape routing.
  GWQ_RU,
  // Drainage and soil.
  DDRAIN,
  DEP_IMP,
  SMX,
  // Nutrients carried by the day's sediment.
  SOL_MP,
  // Nitrate and soluble phosphorus carried by the day's water.
  ANION_EXCL,
  DIS_STREAM,
  LDRAIN,
  PPERCO_SUB,
  SOL_BD,
  PERCP,
  // Pesticide on the foliage and carried off the land; bacteria pools.
  ZDB,
  BACTP_PLT,
  BACTLP_PLT,
  BACTPQ,
  BACTLPQ,
  BACTPS,
  BACTLPS,
  // Pesticide sorption by layer.
  SOL_KP,
  // Monthly sums of the HRU and its water bodies.
  HRUMONO,
  // The HRU's day added to its subbasin, and the inflow terms it clears.
  SHALLIRR,
  DEEPIRR,
  POTFLWI,
  POTSEDI,
  POTSANI,
  POTSILI,
  POTCLAI,
  POTSAGI,
  POTLAGI,
};

// What the HRU day reaches only on some days, in some HRUs or under options
// a watershed mostly leaves off: kept together, apart from what every day
// reaches, so that the lines an HRU-day brings in hold little it does not
// use.  Those of runtime extents lie first in the block, the one-value ones
// at the end of the record.
const Listed RARE_ARRAYS[] = {
  // Soil layer properties read on the days water percolates or the soil is worked.
  SOL_HK,
  SOL_K,
  SOL_CLAY,
  SOL_CAL,
  SOL_WPMM,
  PST_ENR,
  // The mineral phosphorus model with pool ageing.
  PSP_STORE,
  SSP_STORE,
  A_DAYS,
  // Monthly sums of the HRU's water bodies.
  WTRMON,
  // Weather-generator and plant values the day reads only at some stages, the year's yields and the urban wash-off.
  NEWRTI,
  RND2,
  RND3,
  RND8,
  RND9,
  SWTRG,
  SOL_SUMUL,
  BIO_YRMS,
  CURYR_MAT,
  IGROTREE,
  PLT_ET,
  PLT_PET,
  BIOMIX,
  TNYLD,
  TNYLDA,
  TWASH,
  WFSH,
  // Septic systems: the biozone's state and coefficients, HRUs with one only.
  ISEP_IYR,
  BIOM,
  BIO_BD,
  BIO_BOD,
  BZ_THK,
  BZ_Z,
  COEFF_BOD_CONV,
  COEFF_BOD_DC,
  COEFF_DENITR,
  COEFF_FC1,
  COEFF_FC2,
  COEFF_MRT,
  COEFF_NITR,
  COEFF_PDISTRB,
  COEFF_PLQ,
  COEFF_PSORPMAX,
  COEFF_RSP,
  COEFF_SLG1,
  COEFF_SLG2,
  COEFF_SOLPINTC,
  COEFF_SOLPSLP,
  PLQM,
  RBIOM,
  ISEP_TYP,
  // Erosion: the days with sediment only.
  USLE_EIFAC,
  USLE_MULT,
  CKLSP,
  DET_SAN,
  DET_SIL,
  DET_CLA,
  DET_SAG,
  DET_LAG,
  ERORGN,
  ERORGP,
  USLE_K,
  // Urban structural practices, the HRU's daily record and its air temperature range.
  BMPDRAIN,
  TMP_HI,
  TMP_LO,
  HRU_PRINTED,
  NMGT,
  // Soil carbon models 1 and 2: the pools by layer and the tillage period.
  SOL_N,
  SOL_MC,
  SOL_MN,
  SOL_ROCK,
  TILLAGEF,
  CF,
  CFH,
  CFDEC,
  CMUP_KGH,
  CMTOT_KGH,
  SOL_LS,
  SOL_LSC,
  SOL_LSN,
  SOL_LSL,
  SOL_LSLC,
  SOL_LSLNC,
  SOL_LM,
  SOL_LMC,
  SOL_LMN,
  SOL_BMC,
  SOL_BMN,
  SOL_HSC,
  SOL_HSN,
  SOL_HPC,
  SOL_HPN,
  SOL_RNMN,
  SOL_RSPC,
  SOL_WOC,
  SOL_LATC,
  SOL_PERCC,
  TILLAGE_SWITCH,
  TILLAGE_DAYS,
  TILLAGE_DEPTH,
  TILLAGE_FACTOR,
};

struct AlignedDelete {
  void operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t(64)); }
};

std::unique_ptr<unsigned char[], AlignedDelete> block_memory;
HruDayBlock block;

// Where the HRUs' records lie in block_memory: HRUs lo..hi, `stride` bytes
// apart, each HRU's record `record_at` bytes into its stretch (after the
// block's arrays of runtime extents, in the HRU day block; at its start when
// the records are laid out on their own).  hi < lo: no records yet.
struct Records {
  int lo = 1;
  int hi = 0;
  std::size_t stride = 0;
  std::size_t record_at = 0;
};
Records records;

bool is_record_item(const ItemInfo& it) { return it.kind == ItemKind::Array && it.record_offset >= 0; }
// An HruValue array whose values lie in the records now.
bool attached(const ItemInfo& it) { return is_record_item(it) && it.allocated && it.in_block; }

unsigned char* record_address(int hru, std::ptrdiff_t offset) {
  return block_memory.get() + static_cast<std::size_t>(hru - records.lo) * records.stride +
         records.record_at + static_cast<std::size_t>(offset);
}

// Puts the allocated HruValue array `it` at its member of the records (which
// reach its HRUs); `clear`: its values set to 0.
void place_in_records(ItemInfo& it, bool clear) {
  it.place(it.owner, record_address(it.lo[0], it.record_offset), records.stride);
  if (clear)
    for (int o = 0; o < it.extent[0]; ++o)
      std::memset(record_address(it.lo[0] + o, it.record_offset), 0, it.elem_size);
}

unsigned char* zeroed_block(std::size_t bytes) {
  try {
    return new (std::align_val_t(64)) unsigned char[std::max<std::size_t>(bytes, 64)]();
  } catch (const std::bad_alloc&) {
    state_alloc_failure("HRU day block");
  }
}

// Lays the records out again for HRUs lo..hi, `stride` bytes apart, each
// `record_at` bytes into its stretch, in fresh storage: the values of the
// HruValue arrays in them are kept; the block's other arrays move to storage
// of their own first, since the old block goes.
void move_records(int lo, int hi, std::size_t stride, std::size_t record_at) {
  const std::size_t hrus = static_cast<std::size_t>(hi - lo + 1);
  if (stride > SIZE_MAX / hrus || stride * hrus > static_cast<std::size_t>(PTRDIFF_MAX))
    state_alloc_failure("HRU day block");
  // Every array of the old block that is not in the records (those of the
  // HRU day's stride and the plain ones placed there alike) leaves it.
  for (ItemInfo* it : state_registry().items())
    if (it->in_block && !is_record_item(*it) && it->restride != nullptr) it->restride(it->owner);
  std::unique_ptr<unsigned char[], AlignedDelete> fresh(zeroed_block(stride * hrus));
  std::vector<ItemInfo*> moved;
  for (ItemInfo* it : state_registry().items()) {
    if (!attached(*it)) continue;
    for (int o = 0; o < it->extent[0]; ++o) {
      const int j = it->lo[0] + o;
      std::memcpy(fresh.get() + static_cast<std::size_t>(j - lo) * stride + record_at +
                      static_cast<std::size_t>(it->record_offset),
                  record_address(j, it->record_offset), it->elem_size);
    }
    moved.push_back(it);
  }
  block_memory = std::move(fresh);
  block = HruDayBlock{};
  records = Records{lo, hi, stride, record_at};
  hru_value_origin = reinterpret_cast<std::uintptr_t>(block_memory.get()) + record_at -
                     static_cast<std::uintptr_t>(static_cast<std::ptrdiff_t>(lo) *
                                                 static_cast<std::ptrdiff_t>(stride));
  for (ItemInfo* it : moved) place_in_records(*it, false);
}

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
         it.type != ElemType::Text && it.object_dim >= 0 && !it.in_block &&
         it.lo[it.object_dim] == 1 && it.extent[it.object_dim] == HRU_MAX && it.count > 0;
}

struct List {
  const Listed* first;
  const Listed* last;
};
// The lists in block order.
const List LISTS[] = {{std::begin(ROUTED_ARRAYS), std::end(ROUTED_ARRAYS)},
                      {std::begin(MORNING_ARRAYS), std::end(MORNING_ARRAYS)},
                      {std::begin(UNSTRESSED_ARRAYS), std::end(UNSTRESSED_ARRAYS)},
                      {std::begin(DAY_START_ARRAYS), std::end(DAY_START_ARRAYS)},
                      {std::begin(HRU_DAY_ARRAYS), std::end(HRU_DAY_ARRAYS)},
                      {std::begin(RARE_ARRAYS), std::end(RARE_ARRAYS)}};

// The registry entries of the listed arrays, list by list, in block order.
std::vector<std::vector<ItemInfo*>> listed_items() {
  std::unordered_map<const void*, ItemInfo*> by_owner;
  for (ItemInfo* it : state_registry().items())
    if (it->kind == ItemKind::Array) by_owner.emplace(it->owner, it);
  std::vector<std::vector<ItemInfo*>> out;
  for (const List& list : LISTS) {
    out.emplace_back();
    for (const Listed* l = list.first; l != list.last; ++l) {
      const auto found = by_owner.find(l->array);
      if (found != by_owner.end()) out.back().push_back(found->second);
    }
  }
  return out;
}

// Calls f on every listed array.
template <class F>
void for_each_listed(F f) {
  for (const auto& list : listed_items())
    for (ItemInfo* it : list) f(*it);
}

}  // namespace

const HruDayBlock& hru_day_block() { return block; }

void defer_hru_day_storage() {
  for_each_listed([](ItemInfo& it) { it.defer_storage = it.own_storage != nullptr; });
}

void need_hru_value_stride(std::size_t bytes) {
  const std::size_t want = (std::max<std::size_t>(bytes, 1) + 63) / 64 * 64;
  if (want <= static_cast<std::size_t>(hru_value_stride)) return;
  set_hru_value_stride(want);
}

void set_hru_value_stride(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(PTRDIFF_MAX)) state_alloc_failure("HRU day block");
  hru_value_stride = static_cast<std::ptrdiff_t>(bytes);
  for (ItemInfo* it : state_registry().items())
    if (it->shared_stride && it->allocated && it->restride != nullptr) it->restride(it->owner);
  // The records take the new stride, on their own.
  if (records.hi >= records.lo && (records.stride != bytes || records.record_at != 0))
    move_records(records.lo, records.hi, bytes, 0);
}

void attach_hru_values(ItemInfo& info) {
  if (info.extent[0] < 1) return;
  need_hru_value_stride(sizeof(HruValueRecord));
  const int lo = info.lo[0];
  const int hi = info.lo[0] + info.extent[0] - 1;
  const std::size_t stride = static_cast<std::size_t>(hru_value_stride);
  if (records.hi < records.lo)
    move_records(lo, hi, stride, 0);
  else if (lo < records.lo || hi > records.hi || records.stride != stride)
    move_records(std::min(lo, records.lo), std::max(hi, records.hi), stride,
                 records.stride == stride ? records.record_at : 0);
  place_in_records(info, true);
}

void place_hru_day_arrays() {
  const auto lists = listed_items();
  // The soil-layer arrays of the HRU day (HruLayers) share the block's layer
  // records: record k holds layer k of every one of them, in list order, so
  // that an HRU's day reaches its profile's layers in one stretch, the
  // layers it does not have after them.
  std::vector<ItemInfo*> layered;
  int layers = 0;
  if (HRU_MAX >= 1)
    for (const auto& list : lists)
      for (ItemInfo* it : list)
        if (it->layer_records && fits_block(*it) &&
            std::find(layered.begin(), layered.end(), it) == layered.end() &&
            layered.size() < static_cast<std::size_t>(hru_layer_stride) / 4) {
          layered.push_back(it);
          layers = std::max(layers, it->extent[0]);
        }
  const std::size_t layer_bytes =
      static_cast<std::size_t>(layers) * static_cast<std::size_t>(hru_layer_stride);
  std::size_t records_before = 0;  // bytes from the layer records' start to the record's
  // The listed arrays of runtime extents (soil layers, bands, pesticides,
  // steps) lie in front of the record, each list in its order but the lists
  // the other way round (the rest of the HRU day first, the morning values
  // last, right before the record), so that the morning values of both kinds
  // lie together, and so does what the start-of-day passes read.  They are
  // laid out counting back from the record's start.
  std::vector<ItemInfo*> members;
  std::vector<std::size_t> before;  // bytes from each member's start to the record's
  std::size_t var_bytes = 0;
  std::size_t start_ahead = 0;  // bytes of the day's start in front of the record
  for (std::size_t n = 0; n < lists.size(); ++n) {
    for (auto at = lists[n].rbegin(); at != lists[n].rend(); ++at) {
      ItemInfo* it = *at;
      if (is_record_item(*it)) continue;
      if (std::find(layered.begin(), layered.end(), it) != layered.end()) continue;
      if (std::find(members.begin(), members.end(), it) != members.end()) continue;
      if (HRU_MAX < 1 || !fits_block(*it)) continue;
      members.push_back(it);
      // Counted back from the record's start (a multiple of 64), so a start
      // that is a multiple of the element size keeps the element's alignment.
      var_bytes = aligned_for(var_bytes + slice_bytes(*it), *it);
      before.push_back(var_bytes);
    }
    if (n == 3) start_ahead = var_bytes;  // the morning and day-start arrays
    // The layer records after the rest of the HRU day's arrays (in front of
    // them in memory), from a cache-line boundary.
    if (n == 4 && !layered.empty()) {
      var_bytes = (var_bytes + layer_bytes + 63) / 64 * 64;
      records_before = var_bytes;
    }
  }
  // Where the record's values of the day's start end: the morning values,
  // the routed ones, the stresses and the day-start values.
  std::size_t start_in_record = 0;
  for (std::size_t n = 0; n < 4 && n < lists.size(); ++n)
    for (ItemInfo* it : lists[n])
      if (is_record_item(*it))
        start_in_record = std::max(start_in_record,
                                   static_cast<std::size_t>(it->record_offset) + it->elem_size);
  // Arrays allocated without storage that do not go into the block get
  // their own now (the HruValue arrays: the records).
  auto own_the_rest = [&] {
    for_each_listed([](ItemInfo& it) {
      if (it.defer_storage && !it.in_block && it.allocated) it.own_storage(it.owner);
      it.defer_storage = false;
    });
  };
  if (HRU_MAX < 1) {
    set_hru_value_stride(static_cast<std::size_t>(hru_value_stride));
    block = HruDayBlock{};
    own_the_rest();
    return;
  }
  const std::size_t record_at = (var_bytes + 63) / 64 * 64;
  std::size_t stride = record_at + sizeof(HruValueRecord);
  // The HRU day's arrays outside the block keep the block's stride too, so
  // it holds their slices as well.
  for (ItemInfo* it : state_registry().items())
    if (it->shared_stride && it->allocated && it->count > 0 && it->object_dim >= 0 &&
        !is_record_item(*it) && std::find(members.begin(), members.end(), it) == members.end() &&
        std::find(layered.begin(), layered.end(), it) == layered.end())
      stride = std::max(stride, it->count / static_cast<std::size_t>(it->extent[it->object_dim]) *
                                    (it->layer_records ? static_cast<std::size_t>(hru_layer_stride)
                                                       : it->elem_size));
  stride = (stride + 63) / 64 * 64;
  // An odd number of lines: the same offset of successive HRUs' blocks then
  // falls into different sets of the caches.  A stride of a power of two
  // (4096 bytes) would put every HRU's value of an array into the same few
  // sets, and the walks over all HRUs (the morning passes, the month's sums
  // added to the year's) would evict their own lines.
  if (stride / 64 % 2 == 0) stride += 64;
  // Every array of the HRU day takes the block's stride (those still in an
  // earlier block move to storage of their own first), then the records
  // move into the block: HRUs 1..HRU_MAX, and any others an HruValue array
  // allocated on its own reaches.
  set_hru_value_stride(stride);
  int lo = 1;
  int hi = HRU_MAX;
  for (ItemInfo* it : state_registry().items())
    if (is_record_item(*it) && it->allocated && it->extent[0] > 0) {
      lo = std::min(lo, it->lo[0]);
      hi = std::max(hi, it->lo[0] + it->extent[0] - 1);
    }
  move_records(lo, hi, stride, record_at);

  unsigned char* first = block_memory.get() + static_cast<std::size_t>(1 - lo) * stride;
  for (std::size_t k = 0; k < members.size(); ++k)
    members[k]->place(members[k]->owner, first + record_at - before[k], stride);
  for (std::size_t k = 0; k < layered.size(); ++k)
    layered[k]->place(layered[k]->owner, first + record_at - records_before + 4 * k, stride);
  for (ItemInfo* it : state_registry().items())
    if (is_record_item(*it) && it->allocated && it->extent[0] > 0 && !it->in_block) {
      place_in_records(*it, true);
      it->defer_storage = false;
    }
  block.base = first;
  block.stride = stride;
  block.start_at = record_at - start_ahead;
  block.start_bytes = start_ahead + start_in_record;
  block.hrus = HRU_MAX;
  own_the_rest();
}

void hru_day_array_names(std::vector<const char*>& morning, std::vector<const char*>& others) {
  const auto lists = listed_items();
  morning.clear();
  others.clear();
  for (ItemInfo* it : lists[1]) morning.push_back(it->name);
  for (std::size_t n = 0; n < lists.size(); ++n)
    if (n != 1)
      for (ItemInfo* it : lists[n]) others.push_back(it->name);
}

}  // namespace okav
