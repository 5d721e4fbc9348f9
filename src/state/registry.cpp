#include "state/registry.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "base/fatal.hpp"
#include "io/day_inputs.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "io/run_files.hpp"
#include "state/array.hpp"

namespace okav {

#ifdef OKAV_CHECKED
std::vector<const ItemInfo*>* access_record = nullptr;
#endif

StateRegistry& state_registry() {
  static StateRegistry reg;
  return reg;
}

void StateRegistry::remove(ItemInfo* item) {
  for (std::size_t k = items_.size(); k > 0; --k) {
    if (items_[k - 1] == item) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k - 1));
      return;
    }
  }
}

const ItemInfo* StateRegistry::find(std::string_view name) const {
  for (const ItemInfo* it : items_)
    if (name == it->name) return it;
  return nullptr;
}

namespace {
void clear_scalar(ItemInfo& info) {
  if (info.type == ElemType::Text) std::memset(info.data, ' ', info.elem_size);
  else std::memset(info.data, 0, info.elem_size);
}
}  // namespace

ScalarReg::ScalarReg(const char* name, int* p) { init(name, ElemType::Int, sizeof(int), p); }
ScalarReg::ScalarReg(const char* name, float* p) { init(name, ElemType::Real, sizeof(float), p); }
ScalarReg::ScalarReg(const char* name, double* p) {
  init(name, ElemType::Double, sizeof(double), p);
}

void ScalarReg::init(const char* name, ElemType t, std::size_t size, void* p) {
  info.name = name;
  info.kind = ItemKind::Scalar;
  info.type = t;
  info.elem_size = size;
  info.rank = 0;
  info.data = p;
  info.count = 1;
  info.allocated = true;
  info.owner = &info;
  info.release = [](void* self) { clear_scalar(*static_cast<ItemInfo*>(self)); };
  info.clear = info.release;
  state_registry().add(&info);
}

#if defined(__SANITIZE_ADDRESS__)
#define OKAV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OKAV_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(OKAV_ADDRESS_SANITIZER)
extern "C" void __asan_poison_memory_region(void const volatile* addr, std::size_t size);
extern "C" void __asan_unpoison_memory_region(void const volatile* addr, std::size_t size);
#endif

void* map_zero_storage(std::size_t bytes, void*& base, std::size_t& mapped) {
  constexpr std::size_t kPage = 4096;
  // Arrays that start at the same place in their pages would compete for the
  // same cache sets when a loop walks several of them at one index: each
  // mapping starts its array a further cache line into its first page.
  static unsigned next_line = 0;
  const std::size_t offset = 64 * (next_line++ % 64);
  if (bytes > SIZE_MAX - offset - kPage) return nullptr;
  const std::size_t length = (offset + bytes + kPage - 1) / kPage * kPage;
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  base = p;
  mapped = length;
  unsigned char* first = static_cast<unsigned char*>(p) + offset;
#if defined(OKAV_ADDRESS_SANITIZER)
  // The mapping may reuse addresses an earlier one left poisoned: the
  // array's bytes are its own, outside them the mapping is no one's.
  __asan_unpoison_memory_region(first, bytes);
  __asan_poison_memory_region(p, offset);
  __asan_poison_memory_region(first + bytes, length - offset - bytes);
#endif
  return first;
}

void unmap_zero_storage(void* base, std::size_t mapped) {
#if defined(OKAV_ADDRESS_SANITIZER)
  __asan_unpoison_memory_region(base, mapped);
#endif
  munmap(base, mapped);
}

namespace {

// Small arrays are packed into chunks of reserved zero pages, each array on
// a 16-byte boundary (64 from 512 bytes up, as a cache line).  Only the
// newest chunk takes arrays; a chunk none of whose arrays is left goes back
// to the system (the newest one is emptied and its pages made zero pages
// again, so that what is packed there next starts from zero).
constexpr std::size_t kPackedChunkBytes = std::size_t{1} << 20;
// Under AddressSanitizer each array is followed by a gap that stays
// poisoned, so that an access through a raw pointer that runs past one
// array's end is reported instead of landing in its neighbour.
#if defined(OKAV_ADDRESS_SANITIZER)
constexpr std::size_t kPackedGapBytes = 64;
#else
constexpr std::size_t kPackedGapBytes = 0;
#endif
struct PackedChunk {
  unsigned char* memory = nullptr;
  std::size_t used = 0;  // bytes handed out, from the start
  std::size_t live = 0;  // arrays not released
};
PackedChunk* newest_chunk = nullptr;

// A packed chunk goes back to the system with its poisoning lifted, so that
// a later mapping at its addresses is not taken for poisoned memory.
void unmap_packed_chunk(unsigned char* memory) {
#if defined(OKAV_ADDRESS_SANITIZER)
  __asan_unpoison_memory_region(memory, kPackedChunkBytes);
#endif
  munmap(memory, kPackedChunkBytes);
}

PackedChunk* new_packed_chunk() {
  void* p = mmap(nullptr, kPackedChunkBytes, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  PackedChunk* c = new (std::nothrow) PackedChunk;
  if (c == nullptr) {
    munmap(p, kPackedChunkBytes);
    return nullptr;
  }
  c->memory = static_cast<unsigned char*>(p);
#if defined(OKAV_ADDRESS_SANITIZER)
  __asan_poison_memory_region(p, kPackedChunkBytes);
#endif
  return c;
}

}  // namespace

void* packed_zero_storage(std::size_t bytes, void*& base) {
  if (bytes == 0 || bytes >= kMappedStorageBytes) return nullptr;
  const std::size_t align = bytes >= 512 ? 64 : 16;
  std::size_t at = 0;
  if (newest_chunk != nullptr) at = (newest_chunk->used + align - 1) / align * align;
  if (newest_chunk == nullptr || at + bytes + kPackedGapBytes > kPackedChunkBytes) {
    PackedChunk* c = new_packed_chunk();
    if (c == nullptr) return nullptr;
    if (newest_chunk != nullptr && newest_chunk->live == 0) {
      unmap_packed_chunk(newest_chunk->memory);
      delete newest_chunk;
    }
    newest_chunk = c;
    at = 0;
  }
  PackedChunk* c = newest_chunk;
  c->used = at + bytes + kPackedGapBytes;
  ++c->live;
  base = c;
  unsigned char* p = c->memory + at;
#if defined(OKAV_ADDRESS_SANITIZER)
  __asan_unpoison_memory_region(p, bytes);
#endif
  return p;
}

void release_packed_zero_storage(void* base, void* p, std::size_t bytes) {
  PackedChunk* c = static_cast<PackedChunk*>(base);
#if defined(OKAV_ADDRESS_SANITIZER)
  __asan_poison_memory_region(p, bytes);
#else
  (void)p;
  (void)bytes;
#endif
  if (--c->live > 0) return;
  if (c == newest_chunk) {
    // Emptied: the pages it used become zero pages again for what comes next.
    madvise(c->memory, (c->used + 4095) / 4096 * 4096, MADV_DONTNEED);
    c->used = 0;
    return;
  }
  unmap_packed_chunk(c->memory);
  delete c;
}

void state_alloc_failure(const char* name) { fatal_alloc(std::string("array ") + name); }

namespace {
std::vector<void (*)()>& reset_hooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

StateResetHook::StateResetHook(void (*reset)()) { reset_hooks().push_back(reset); }

void reset_state() {
  for (ItemInfo* it : state_registry().items()) it->release(it->owner);
  for (void (*reset)() : reset_hooks()) reset();
  // The day-by-day input files noted by the openers belong to the state too.
  io::forget_day_inputs();
  // So do the names of the files a run reads and the outputs it holds, and
  // what the readers noted of the values they read (the lines of the last
  // free-format read's items, the values' texts, the file last read).
  io::forget_run_files();
  io::forget_item_lines();
  io::forget_reads();
  forget_blank_lines();
}

void* item_element(const ItemInfo& item, std::size_t k) {
  unsigned char* base = static_cast<unsigned char*>(item.data);
  if (item.object_stride == 0 || item.object_dim < 0) return base + k * item.elem_size;
  const std::size_t objects = static_cast<std::size_t>(item.extent[item.object_dim]);
  const std::size_t slice = objects > 0 ? item.count / objects : 0;
  const std::size_t step = item.elem_stride != 0 ? item.elem_stride : item.elem_size;
  return base + (k / slice) * item.object_stride + (k % slice) * step;
}

bool item_is_clear(const ItemInfo& item) {
  if (item.count == 0 || item.data == nullptr) return true;
  const unsigned char blank = item.type == ElemType::Text ? ' ' : 0;
  for (std::size_t e = 0; e < item.count; ++e) {
    const unsigned char* p = static_cast<const unsigned char*>(item_element(item, e));
    bool clear = true;
    for (std::size_t b = 0; b < item.elem_size; ++b) clear = clear && p[b] == blank;
    if (clear) continue;
    // -0.0 counts as 0 for reals.
    if (item.type == ElemType::Real) {
      float v;
      std::memcpy(&v, p, 4);
      if (v == 0.0f) continue;
    } else if (item.type == ElemType::Double) {
      double v;
      std::memcpy(&v, p, 8);
      if (v == 0.0) continue;
    }
    return false;
  }
  return true;
}

[[noreturn]] void array_bounds_failure(const char* name, int rank, const int* idx, const int* lo,
                                       const int* hi) {
  std::string m = "array ";
  m += name;
  if (rank == 0) {
    m += ": copy between arrays of different extents";
  } else {
    m += " index (";
    for (int k = 0; k < rank; ++k) m += (k ? "," : "") + std::to_string(idx[k]);
    m += ") outside bounds (";
    for (int k = 0; k < rank; ++k)
      m += (k ? "," : "") + std::to_string(lo[k]) + ":" + std::to_string(hi[k]);
    m += ")";
  }
  std::string pos = run_position();
  if (!pos.empty()) m += " at " + pos;
  fatal(m);
}

[[noreturn]] void array_layout_failure(const char* name) {
  std::string m = "array ";
  m += name;
  m += ": reached as adjacent elements, but its elements lie apart";
  std::string pos = run_position();
  if (!pos.empty()) m += " at " + pos;
  fatal(m);
}

}  // namespace okav
