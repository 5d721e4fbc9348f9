// Arrays, fixed tables and texts of the model state.
//
// Array<T, R, L> is an array of rank 1 to 3 whose extents come from the
// capacities counted at start-up.  Every index starts at 1 unless a lower
// bound is given (Dim(0, n)), and every element is 0 (numbers) or blank
// (texts) when the array is allocated.  An extent below 0 gives an empty
// array.
//
// The layout L fixes the storage order only; indices, bounds, registry
// entries and messages are the same whatever it is.  By default the first
// index runs fastest in memory (a soil array SOL_NO3(layer, hru) keeps the
// layers of one HRU together).  Tables walked one object at a time whose
// object index is not the last one name a layer that keeps each object's
// values together: ObjectFirst for (object, step) tables such as
// RAINSUB(hru, step), ObjectMiddle for (kind, object, layer-or-step) tables
// such as SOL_PST(pesticide, hru, layer).
// KindSlowest keeps each kind's values (of every object, and step) apart
// from the other kinds', an object's steps together: with stores made only
// where a value changes, the kinds a watershed never carries (pesticides,
// metals, bacteria, spare elements) then stay on unwritten pages.
//
// An array whose object index runs slowest can be placed in a block of
// per-object values shared with other arrays (state/hru_day_block.hpp), so
// that one HRU's daily values lie together in memory: its elements are then
// no longer contiguous, every access and whole-array operation takes the
// block's stride into account, and clearing several placed arrays together
// (`clear_items`, state/zero.hpp) runs object by object.
//
// The arrays of the HRU day are declared HruArray: every one of them keeps
// one HRU's values hru_value_stride bytes from the next HRU's (the stride of
// the block, or of storage of their own laid out the same way), so an access
// in a routine of the HRU day adds the HRU's offset, one product for all the
// arrays the routine reaches, to the array's origin instead of loading a
// stride of the array's own and multiplying again for each array.
//
// The soil-layer arrays the HRU day reaches every day are declared
// HruLayers: their layout (LayerRecords) keeps, within each HRU's block, one
// record per layer holding that layer's value of every such array, the
// records hru_layer_stride bytes apart.  An HRU of n layers then reaches n
// records in one stretch, and the layers its profile does not have (the
// tables hold the most layers of any soil and room for the splits) stay out
// of the caches.  Their elements are not contiguous within an HRU: code that
// walks an HRU's layers through one address takes a column (HruLayerColumn).
//
// The one-value-per-HRU arrays of the HRU day are declared HruValue: their
// values are members of one record per HRU (state/hru_values.hpp) at offsets
// fixed when the program is built, so an access adds the HRU's offset and a
// constant to one origin that every such array shares.
//
// In the checked build (OKAV_CHECKED) every element access is bounds-checked
// and an index outside its extent ends the run naming the array, the indices
// and the bounds.
//
// Every array and table of the state registers itself in the state registry
// (state/registry.hpp) so that tests and diagnostics can walk the whole state.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

#include "state/hru_values.hpp"
#include "state/registry.hpp"
#include "base/text.hpp"

namespace okav {

// Reports an index outside its bounds and ends the run.
[[noreturn]] void array_bounds_failure(const char* name, int rank, const int* idx,
                                       const int* lo, const int* hi);

// Reports an array reached as adjacent elements whose elements lie apart,
// and ends the run.
[[noreturn]] void array_layout_failure(const char* name);

// One dimension of an array: lower bound and upper bound (inclusive).
struct Dim {
  int lo = 1;
  int hi = 0;
  constexpr Dim(int n) : lo(1), hi(n) {}  // NOLINT: plain extents convert implicitly
  constexpr Dim(int low, int high) : lo(low), hi(high) {}
  constexpr int extent() const { return hi - lo + 1 > 0 ? hi - lo + 1 : 0; }
};

// Storage of numbers comes zeroed from the system: an array of at least
// kMappedStorageBytes gets pages of its own (mapped, never taken from memory
// freed by start-up work), and these take no memory until a value is written
// to them, so an array of a process the watershed does not use costs address
// space only.  A smaller one is packed with other small arrays, one after
// the other, into zero pages reserved for them (packed_zero_storage): the
// pages its neighbours and it never write take no memory either.  Texts are
// constructed (blank).
inline constexpr std::size_t kMappedStorageBytes = 8192;
// `bytes` zero bytes on pages of their own, starting `offset` bytes into the
// first page; the mapping is returned in base and mapped (its length), or a
// null pointer when the memory cannot be had.
void* map_zero_storage(std::size_t bytes, void*& base, std::size_t& mapped);
void unmap_zero_storage(void* base, std::size_t mapped);
// `bytes` (below kMappedStorageBytes) zero bytes packed with other small
// arrays; `base` receives what release_packed_zero_storage needs.  A null
// pointer when the memory cannot be had.
void* packed_zero_storage(std::size_t bytes, void*& base);
void release_packed_zero_storage(void* base, void* p, std::size_t bytes);

template <class T>
struct StateStorageFree {
  // A packed array's bytes carry this mark in `mapped`.
  static constexpr std::size_t kPacked = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);
  void* base = nullptr;
  std::size_t mapped = 0;  // length of the mapping, or kPacked | bytes; 0 when neither
  void operator()(T* p) const {
    if constexpr (std::is_arithmetic_v<T>) {
      if ((mapped & kPacked) != 0) release_packed_zero_storage(base, p, mapped & ~kPacked);
      else if (mapped > 0) unmap_zero_storage(base, mapped);
      else std::free(p);
    } else {
      delete[] p;
    }
  }
};
template <class T>
using StateStorage = std::unique_ptr<T[], StateStorageFree<T>>;

// n elements (at least one) of 0 or blank; empty when the memory cannot be
// had.
template <class T>
StateStorage<T> new_state_storage(std::size_t n) {
  if (n == 0) n = 1;
  if constexpr (std::is_arithmetic_v<T>) {
    if (n >= kMappedStorageBytes / sizeof(T)) {
      StateStorageFree<T> d;
      T* p = static_cast<T*>(map_zero_storage(n * sizeof(T), d.base, d.mapped));
      return p ? StateStorage<T>(p, d) : StateStorage<T>();
    }
    StateStorageFree<T> d;
    T* p = static_cast<T*>(packed_zero_storage(n * sizeof(T), d.base));
    if (p != nullptr) {
      d.mapped = StateStorageFree<T>::kPacked | (n * sizeof(T));
      return StateStorage<T>(p, d);
    }
    return StateStorage<T>(static_cast<T*>(std::calloc(n, sizeof(T))));
  } else {
    return StateStorage<T>(new (std::nothrow) T[n]());
  }
}

// Sets `bytes` bytes at p to zero, leaving the parts of 4 KiB pages that
// hold only zeros unwritten, so that clearing storage that was never written
// (fresh zero pages) does not bring it into memory.
inline void clear_bytes_keeping_zero_pages(unsigned char* p, std::size_t bytes) {
  constexpr std::size_t kPage = 4096;
  while (bytes > 0) {
    const std::size_t in_page = kPage - reinterpret_cast<std::uintptr_t>(p) % kPage;
    const std::size_t chunk = in_page < bytes ? in_page : bytes;
    std::uint64_t any = 0;
    std::size_t k = 0;
    for (; k + sizeof any <= chunk; k += sizeof any) {
      std::uint64_t w;
      std::memcpy(&w, p + k, sizeof w);
      any |= w;
    }
    for (; k < chunk; ++k) any |= p[k];
    if (any != 0) std::memset(p, 0, chunk);
    p += chunk;
    bytes -= chunk;
  }
}

// Set while the state is cleared right after its allocation (ALLOCATE_PARMS),
// when most storage is still fresh zero pages.
inline bool clearing_fresh_state = false;

// Fills n contiguous elements with v; an all-zero fill of numbers while the
// fresh state is cleared leaves the pages already zero unwritten (later
// clears write plainly: their arrays are in use).
// Inlined where it is called, so that every file clears with its own
// optimisation (the day's resets with the fast clear of the rest of the
// day's code, not a copy compiled for size for the start-up).
template <class T>
[[gnu::always_inline]] inline void fill_state_values(T* p, std::size_t n, const T& v) {
  if constexpr (std::is_arithmetic_v<T>) {
    const T zero{};
    if (std::memcmp(&v, &zero, sizeof(T)) == 0) {
      if (clearing_fresh_state)
        clear_bytes_keeping_zero_pages(reinterpret_cast<unsigned char*>(p), n * sizeof(T));
      else
        std::memset(p, 0, n * sizeof(T));
      return;
    }
  }
  std::fill(p, p + n, v);
}

// Bytes from one HRU's values to the next in every HruArray: a multiple of
// 64, at least the largest slice of one HRU's values among them.  The block
// of the HRU day sets it to its stride (state/hru_day_block.cpp).
inline std::ptrdiff_t hru_value_stride = 64;
// Raises hru_value_stride to hold `bytes` of one HRU's values (rounded up to
// 64), laying every HruArray out again with their values kept; no change
// when it already does.
void need_hru_value_stride(std::size_t bytes);
// Sets hru_value_stride to `bytes` (a multiple of 64 that holds every
// HruArray's slice) and lays every HruArray out again with it.
void set_hru_value_stride(std::size_t bytes);
// Bytes from one layer's value to the next in every HruLayers array: the
// size of a layer record of the HRU day block, in which layer k's values of
// all of them lie together, 4 bytes for each of the HruLayers arrays
// declared in state/soil_layers.hpp (the block test checks that they fill
// it).  Fixed when the program is built, so that a layer loop steps every
// column it walks by the one constant, and an HruLayers array in storage of
// its own (before the block is laid out, or as tests allocate it) is laid
// out the same way.
inline constexpr std::ptrdiff_t hru_layer_stride = 19 * 4;
// Address the record of HRU 0 would have: HRU j's record
// (state/hru_values.hpp) lies j x hru_value_stride bytes further on.  Formed
// in integer arithmetic, since it may lie outside the storage.
inline std::uintptr_t hru_value_origin = 0;
// Puts the allocated HruValue array of `info` at its member of the HRUs'
// records, every value 0; the records are extended to its HRUs (and
// hru_value_stride raised to hold a record) where they do not reach them yet.
void attach_hru_values(ItemInfo& info);

template <class T>
constexpr ElemType elem_type_of() {
  if constexpr (std::is_same_v<T, int>) return ElemType::Int;
  else if constexpr (std::is_same_v<T, float>) return ElemType::Real;
  else if constexpr (std::is_same_v<T, double>) return ElemType::Double;
  else return ElemType::Text;
}

// Storage order of an array: the logical dimensions listed from the one that
// runs fastest in memory to the one that runs slowest.
template <int Fastest, int Middle, int Slowest = 3>
struct Layout {
  static constexpr int order[3] = {Fastest, Middle, Slowest};
};
using ColumnMajor = Layout<1, 2, 3>;   // first index fastest
using ObjectFirst = Layout<2, 1, 3>;   // A(object, k): an object's k values together
using ObjectMiddle = Layout<1, 3, 2>;  // A(i, object, k): an object's (i, k) block together
using KindSlowest = Layout<3, 2, 1>;  // A(kind, object, k): each kind a table of its own
// A(layer, hru) of the HRU day: layer k of each HRU in the layer record k of
// the HRU's block, hru_layer_stride bytes from layer k + 1 (see HruLayers).
struct LayerRecords : Layout<1, 2, 3> {};

// The logical dimension (0-based) that runs slowest in memory among the first
// R of layout L: the object index of a table walked one object at a time.
template <class L, int R>
constexpr int slowest_dim_of() {
  for (int k = 2; k >= 0; --k)
    if (L::order[k] - 1 < R) return L::order[k] - 1;
  return 0;
}

// Fills in what every array and table of the state tells the registry about
// itself: name, kind, element type and size, rank, owner, and how to release
// and clear it.
template <class T, class Owner>
void describe_item(ItemInfo& info, const char* name, ItemKind kind, int rank, Owner* owner) {
  info.name = name;
  info.kind = kind;
  info.type = elem_type_of<T>();
  info.elem_size = sizeof(T);
  info.rank = rank;
  info.owner = owner;
  info.clear = [](void* self) { static_cast<Owner*>(self)->fill(T{}); };
}

template <class T, int R, class L = ColumnMajor>
class Array {
  static_assert(R >= 1 && R <= 3, "arrays of the state have rank 1 to 3");

 public:
  explicit Array(const char* name) {
    describe_item<T>(info_, name, ItemKind::Array, R, this);
    info_.release = [](void* self) { static_cast<Array*>(self)->release(); };
    info_.object_dim = object_dim_;
    info_.place = [](void* self, void* base, std::size_t stride) {
      static_cast<Array*>(self)->place(base, stride);
    };
    info_.own_storage = [](void* self) { static_cast<Array*>(self)->own_storage(); };
    info_.restride = [](void* self) { static_cast<Array*>(self)->restride(); };
    info_.layer_records = layered_;
    for (int k = 0; k < 3; ++k) { lo_[k] = 1; ext_[k] = 0; }
    sync_info();
    state_registry().add(&info_);
  }
  ~Array() { state_registry().remove(&info_); }
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;

  // Creates the array with every element 0 or blank.  Called once per run.
  void allocate(Dim d1) requires(R == 1) { make({d1, Dim(0), Dim(0)}); }
  void allocate(Dim d1, Dim d2) requires(R == 2) { make({d1, d2, Dim(0)}); }
  void allocate(Dim d1, Dim d2, Dim d3) requires(R == 3) { make({d1, d2, d3}); }

  void release() {
    own_.reset();
    data_ = nullptr;
    placed_ = false;
    in_block_ = false;
    size_ = 0;
    slice_ = 0;
    inner_ = 1;
    for (int k = 0; k < 3; ++k) { lo_[k] = 1; ext_[k] = 0; }
    allocated_ = false;
    sync_info();
  }

  T& operator()(int i) requires(R == 1) { return *at(i); }
  const T& operator()(int i) const requires(R == 1) { return *at(i); }
  T& operator()(int i, int j) requires(R == 2) { return *at(i, j); }
  const T& operator()(int i, int j) const requires(R == 2) { return *at(i, j); }
  T& operator()(int i, int j, int k) requires(R == 3) { return *at(i, j, k); }
  const T& operator()(int i, int j, int k) const requires(R == 3) { return *at(i, j, k); }

  // Element i of a rank-1 array in storage of its own, whose elements lie
  // next to each other (never one placed in a block): its address is the
  // origin plus i, with no stride to load and multiply.  For a routine that
  // reaches element i of many such arrays at once.  A checked build checks
  // the index and refuses an array laid out apart.
  T& adjacent(int i) requires(R == 1) {
#ifdef OKAV_CHECKED
    check(i);
    if (placed_ || ostride_[0] != 1) array_layout_failure(info_.name);
#endif
    return origin_[i];
  }

  // Whole-array operations.
  void fill(const T& v) {
    note_access(info_);
    if (!placed_) {
      fill_state_values(data_, size_, v);
      return;
    }
    for (int o = 0; o < objects(); ++o) fill_object(o, v);
  }
  Array& operator=(const T& v) {
    fill(v);
    return *this;
  }
  // Copies element by element from an array of the same extents and
  // storage order (plain layer columns and layer records alike).
  template <class L2>
    requires(L2::order[0] == L::order[0] && L2::order[1] == L::order[1] &&
             L2::order[2] == L::order[2])
  void copy_from(const Array<T, R, L2>& other) {
    note_access(info_);
    note_access(other.info_);
    if (other.size_ != size_ || other.slice_ != slice_)
      array_bounds_failure(info_.name, 0, nullptr, nullptr, nullptr);
    if (!placed_ && !other.placed_) {
      std::copy(other.data_, other.data_ + size_, data_);
      return;
    }
    if (strided() || other.strided()) {
      for (int o = 0; o < objects(); ++o)
        for (std::size_t k = 0; k < slice_; ++k) *slice_element(o, k) = *other.slice_element(o, k);
      return;
    }
    for (int o = 0; o < objects(); ++o)
      std::copy(other.object_values(o), other.object_values(o) + slice_, object_values(o));
  }

  // The objects of the array (extent of its slowest dimension), the values
  // of object o (0-based) and their count, contiguous in every layout but
  // an HruLayers array's (strided(): its layers lie hru_layer_stride bytes
  // apart; a checked build refuses its object_values).
  // placed(): the objects' values lie apart (in the HRU day block, or an
  // HruArray's own storage laid out with the block's stride).
  int objects() const { return object_dim_ < R ? ext_[object_dim_] : 0; }
  std::size_t object_size() const { return slice_; }
  T* object_values(int o) {
    note_access(info_);
#ifdef OKAV_CHECKED
    if (strided()) array_layout_failure(info_.name);
#endif
    return data_ + static_cast<std::size_t>(o) * object_step();
  }
  const T* object_values(int o) const {
    note_access(info_);
#ifdef OKAV_CHECKED
    if (strided()) array_layout_failure(info_.name);
#endif
    return data_ + static_cast<std::size_t>(o) * object_step();
  }
  void fill_object(int o, const T& v) {
    note_access(info_);
    T* p = data_ + static_cast<std::size_t>(o) * object_step();
    if (strided()) {
      for (std::size_t k = 0; k < slice_; ++k) p[k * inner_] = v;
      return;
    }
    if (slice_ == 1) *p = v;
    else std::fill(p, p + slice_, v);
  }
  bool placed() const { return placed_; }
  bool strided() const {
    if constexpr (layered_) return inner_ != 1;
    return false;
  }

  bool allocated() const { return allocated_; }
  std::size_t size() const { return size_; }
  int lbound(int dim) const { return lo_[dim - 1]; }
  int ubound(int dim) const { return lo_[dim - 1] + ext_[dim - 1] - 1; }
  int extent(int dim) const { return ext_[dim - 1]; }
  const char* name() const { return info_.name; }
  T* data() {
    note_access(info_);
    return data_;
  }
  const T* data() const {
    note_access(info_);
    return data_;
  }

 protected:
  // An array of the HRU day: its objects lie hru_value_stride bytes apart.
  void share_object_stride() {
    shared_ = true;
    info_.shared_stride = true;
    info_.restride = [](void* self) { static_cast<Array*>(self)->restride(); };
  }
  // A one-value-per-HRU array of the HRU day whose values are the member
  // `offset` bytes into each HRU's record: the records hold its storage.
  void keep_in_hru_records(std::ptrdiff_t offset) {
    record_ = true;
    info_.record_offset = offset;
  }
#ifdef OKAV_CHECKED
  void check_index(int i) const requires(R == 1) { check(i); }
#endif

  // Element access of an HruArray: the object index's term is the shared
  // stride in bytes, the same product for every HruArray of a routine.
  static T* at_bytes(const T* origin, std::ptrdiff_t bytes) {
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(origin) +
                                static_cast<std::uintptr_t>(bytes));
  }
  T* hru_at(int i) const {
#ifdef OKAV_CHECKED
    check(i);
#endif
    return at_bytes(origin_, static_cast<std::ptrdiff_t>(i) * hru_value_stride);
  }
  T* hru_at(int i, int j) const {
#ifdef OKAV_CHECKED
    check(i, j);
#endif
    if constexpr (layered_) {
#ifdef OKAV_CHECKED
      if (static_cast<std::ptrdiff_t>(inner_ * sizeof(T)) != hru_layer_stride)
        array_layout_failure(info_.name);
#endif
      return at_bytes(origin_, static_cast<std::ptrdiff_t>(i) * hru_layer_stride +
                                   static_cast<std::ptrdiff_t>(j) * hru_value_stride);
    } else if constexpr (object_dim_ == 1) {
      return at_bytes(origin_ + static_cast<std::ptrdiff_t>(i) * inner_stride(0),
                      static_cast<std::ptrdiff_t>(j) * hru_value_stride);
    } else {
      return at_bytes(origin_ + static_cast<std::ptrdiff_t>(j) * ostride_[1],
                      static_cast<std::ptrdiff_t>(i) * hru_value_stride);
    }
  }
  T* hru_at(int i, int j, int k) const {
#ifdef OKAV_CHECKED
    check(i, j, k);
#endif
    if constexpr (object_dim_ == 2) {
      return at_bytes(origin_ + static_cast<std::ptrdiff_t>(i) * inner_stride(0) +
                          static_cast<std::ptrdiff_t>(j) * ostride_[1],
                      static_cast<std::ptrdiff_t>(k) * hru_value_stride);
    } else if constexpr (object_dim_ == 1) {
      return at_bytes(origin_ + static_cast<std::ptrdiff_t>(i) * ostride_[0] +
                          static_cast<std::ptrdiff_t>(k) * ostride_[2],
                      static_cast<std::ptrdiff_t>(j) * hru_value_stride);
    } else {
      return at_bytes(origin_ + static_cast<std::ptrdiff_t>(j) * ostride_[1] +
                          static_cast<std::ptrdiff_t>(k) * ostride_[2],
                      static_cast<std::ptrdiff_t>(i) * hru_value_stride);
    }
  }

 private:
  static constexpr bool layered_ = std::is_same_v<L, LayerRecords>;
  static_assert(!layered_ || (R == 2 && sizeof(T) == 4),
                "layer records hold (layer, HRU) tables of 4-byte numbers");

  // Element k (0-based, storage order) of object o.
  T* slice_element(int o, std::size_t k) const {
    return data_ + static_cast<std::size_t>(o) * object_step() + k * inner_;
  }
  // Element step of the layer index of an HruLayers array: the layer
  // records' stride.
  static std::size_t layer_step() {
    return static_cast<std::size_t>(hru_layer_stride) / sizeof(T);
  }
  // Bytes of one object's values in an HruArray's stride.
  std::size_t object_bytes() const {
    return layered_ ? slice_ * static_cast<std::size_t>(hru_layer_stride) : slice_ * sizeof(T);
  }

  // Stride of an index other than the object's: the first index of a
  // column-major table is contiguous.
  std::ptrdiff_t inner_stride(int d) const {
    if constexpr (std::is_same_v<L, ColumnMajor>) {
      if (d == 0) return 1;
    }
    return ostride_[d];
  }

  // Elements of storage of the array's own: an HruArray's objects lie
  // hru_value_stride bytes apart.
  std::size_t storage_elements() const {
    if (shared_ && objects() > 0)
      return static_cast<std::size_t>(objects()) * object_step();
    return size_;
  }

  // Sets the object index's stride (elements) and whether the objects'
  // values lie apart.
  void set_object_step(std::size_t step) {
    if constexpr (R == 1) stride0_ = step;
    if constexpr (R == 2) {
      if (object_dim_ == 1) stride1_ = static_cast<int>(step);
    }
    if constexpr (R == 3) {
      if (object_dim_ == 2) stride2_ = static_cast<int>(step);
    }
    stride_[object_dim_] = step;
    placed_ = in_block_ || (objects() > 0 && step != slice_) || inner_ != 1;
  }
  // The layer step of an HruLayers array.
  void set_inner_step(std::size_t inner) {
    if constexpr (layered_) {
      inner_ = inner;
      stride_[0] = inner;
    }
  }

  // An HruArray laid out again with the present hru_value_stride, in
  // storage of its own, its values kept; any other array living in the HRU
  // day block goes back to storage of its own with its objects next to each
  // other (the block is about to be laid out again).
  void restride() {
    if (!allocated_ || objects() < 1) return;
    if (record_) return;  // the records are laid out again whole (state/hru_day_block.cpp)
    if (!shared_ && !in_block_) return;
    const std::size_t step =
        shared_ ? static_cast<std::size_t>(hru_value_stride) / sizeof(T) : slice_;
    const std::size_t inner = layered_ ? layer_step() : 1;
    if (step == object_step() && inner == inner_ && !in_block_) return;
    if (data_ == nullptr) {
      set_inner_step(inner);
      set_object_step(step);
      sync_info();
      return;
    }
    StateStorage<T> fresh = new_state_storage<T>(static_cast<std::size_t>(objects()) * step);
    if (!fresh) state_alloc_failure(info_.name);
    for (int o = 0; o < objects(); ++o) {
      T* to = fresh.get() + static_cast<std::size_t>(o) * step;
      if (strided() || inner != 1) {
        for (std::size_t k = 0; k < slice_; ++k) to[k * inner] = *slice_element(o, k);
      } else {
        const T* from = data_ + static_cast<std::size_t>(o) * object_step();
        std::copy(from, from + slice_, to);
      }
    }
    own_ = std::move(fresh);
    data_ = own_.get();
    in_block_ = false;
    set_inner_step(inner);
    set_object_step(step);
    sync_info();
  }

  void make(std::array<Dim, 3> d) {
    std::size_t n = 1;
    bool too_large = false;
    for (int k = 0; k < R; ++k) {
      lo_[k] = d[k].lo;
      ext_[k] = d[k].extent();
      // An element count or byte size (or the int stride of the first two
      // dimensions) that does not fit is memory that cannot be had, never a
      // wrapped smaller array.
      too_large = too_large || __builtin_mul_overflow(n, static_cast<std::size_t>(ext_[k]), &n);
    }
    if (R >= 2) {
      int s2 = 0;
      too_large = too_large || __builtin_mul_overflow(ext_[0], ext_[1], &s2);
    }
    if (too_large || n > static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(T))
      state_alloc_failure(info_.name);
    own_.reset();
    data_ = nullptr;
    placed_ = false;
    in_block_ = false;
    allocated_ = false;
    size_ = n;
    slice_ = objects() > 0 ? n / static_cast<std::size_t>(objects()) : 0;
    inner_ = 1;
    sync_info();
    // An HruArray's slice of one HRU must fit the shared stride; the others
    // are laid out again when it grows.
    if (shared_ && objects() > 0) need_hru_value_stride(object_bytes());
    stride0_ = 1;
    stride1_ = ext_[0];
    stride2_ = ext_[0] * ext_[1];
    // Stride of each logical dimension in the layout's order.
    std::size_t step = 1;
    for (int k = 0; k < 3; ++k) {
      const int d = L::order[k] - 1;
      stride_[d] = step;
      if (d < R) step *= static_cast<std::size_t>(ext_[d]);
    }
    set_inner_step(layered_ ? layer_step() : 1);
    if (shared_ && objects() > 0)
      set_object_step(static_cast<std::size_t>(hru_value_stride) / sizeof(T));
    allocated_ = true;
    if (!info_.defer_storage) own_storage();
    sync_info();
  }

  // Storage of the array's own, every element 0 or blank.
  void own_storage() {
    if (data_ != nullptr) return;
    if (record_ && objects() > 0) {
      attach_hru_values(info_);
      return;
    }
    own_ = new_state_storage<T>(storage_elements());
    if (!own_) state_alloc_failure(info_.name);
    data_ = own_.get();
    sync_info();
  }

  // Moves the array, all zero, into a block: object o's values start at
  // base + o x stride bytes.  The stride is a multiple of the element size.
  void place(void* base, std::size_t stride) {
    const std::size_t step = stride / sizeof(T);
    own_.reset();
    data_ = static_cast<T*>(base);
    in_block_ = true;
    placed_ = true;
    set_inner_step(layered_ ? layer_step() : 1);
    if constexpr (R == 1) stride0_ = step;
    if constexpr (R == 2) stride1_ = static_cast<int>(step);
    if constexpr (R == 3) stride2_ = static_cast<int>(step);
    stride_[object_dim_] = step;
    sync_info();
  }

  std::size_t object_step() const { return stride_[object_dim_]; }

  void sync_info() {
    set_origin();
    for (int k = 0; k < 3; ++k) { info_.lo[k] = lo_[k]; info_.extent[k] = ext_[k]; }
    info_.object_stride = placed_ ? stride_[object_dim_] * sizeof(T) : 0;
    info_.elem_stride = inner_ != 1 ? inner_ * sizeof(T) : 0;
    info_.in_block = in_block_;
    info_.data = data_;
    info_.count = size_;
    info_.allocated = allocated_;
  }

  // Element access.  The address of element (i, j, k) is origin_ plus the
  // indices times their strides: origin_ is where element (0, 0, 0) would
  // lie, so an access needs no lower bounds and one load fewer per index.
  // A column-major table of rank 2 or 3 has its first index contiguous.
  T* at(int i) const {
#ifdef OKAV_CHECKED
    check(i);
#endif
    return origin_ + static_cast<std::ptrdiff_t>(i) * ostride_[0];
  }
  T* at(int i, int j) const {
#ifdef OKAV_CHECKED
    check(i, j);
#endif
    if constexpr (std::is_same_v<L, ColumnMajor>) {
      return origin_ + static_cast<std::ptrdiff_t>(i) + static_cast<std::ptrdiff_t>(j) * ostride_[1];
    } else {
      return origin_ + static_cast<std::ptrdiff_t>(i) * ostride_[0] +
             static_cast<std::ptrdiff_t>(j) * ostride_[1];
    }
  }
  T* at(int i, int j, int k) const {
#ifdef OKAV_CHECKED
    check(i, j, k);
#endif
    if constexpr (std::is_same_v<L, ColumnMajor>) {
      return origin_ + static_cast<std::ptrdiff_t>(i) + static_cast<std::ptrdiff_t>(j) * ostride_[1] +
             static_cast<std::ptrdiff_t>(k) * ostride_[2];
    } else {
      return origin_ + static_cast<std::ptrdiff_t>(i) * ostride_[0] +
             static_cast<std::ptrdiff_t>(j) * ostride_[1] +
             static_cast<std::ptrdiff_t>(k) * ostride_[2];
    }
  }
  // Keeps origin_ and the signed strides in step with data_ and the strides
  // of the storage order.  The origin may lie outside the storage (lower
  // bounds above 0), so it is formed in integer arithmetic.
  void set_origin() {
    std::ptrdiff_t off = 0;
    for (int d = 0; d < 3; ++d) {
      std::ptrdiff_t s = 0;
      if (d < R) {
        if constexpr (R == 1) s = static_cast<std::ptrdiff_t>(stride0_);
        else if constexpr (std::is_same_v<L, ColumnMajor>)
          s = d == 0 ? 1 : d == 1 ? stride1_ : stride2_;
        else s = static_cast<std::ptrdiff_t>(stride_[d]);
      }
      ostride_[d] = s;
      if (d < R) off += static_cast<std::ptrdiff_t>(lo_[d]) * s;
    }
    origin_ = reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(data_) -
                                   static_cast<std::uintptr_t>(off) * sizeof(T));
  }

#ifdef OKAV_CHECKED
  // The bounds check of every element access: the indices come by value
  // and the report is made apart, so that the sanitizer lays no guarded
  // stack frame around each access and each check.  Kept out of line, so
  // that the checked program keeps one copy of it per array type.
  [[gnu::always_inline]] bool outside(int d, int v) const {
    return v < lo_[d] || v > lo_[d] + ext_[d] - 1;
  }
  [[gnu::noinline]] void check(int i) const requires(R == 1) {
    note_access(info_);
    if (!allocated_ || outside(0, i)) bounds_failure(i, 0, 0);
  }
  [[gnu::noinline]] void check(int i, int j) const requires(R == 2) {
    note_access(info_);
    if (!allocated_ || outside(0, i) || outside(1, j)) bounds_failure(i, j, 0);
  }
  [[gnu::noinline]] void check(int i, int j, int k) const requires(R == 3) {
    note_access(info_);
    if (!allocated_ || outside(0, i) || outside(1, j) || outside(2, k)) bounds_failure(i, j, k);
  }
  [[noreturn, gnu::noinline, gnu::cold]] void bounds_failure(int i, int j, int k) const {
    const int idx[3] = {i, j, k};
    int hi[3];
    for (int m = 0; m < R; ++m) hi[m] = lo_[m] + ext_[m] - 1;
    array_bounds_failure(info_.name, R, idx, lo_, hi);
  }
#endif

  template <class, int, class> friend class Array;
  static constexpr int object_dim_ = slowest_dim_of<L, R>();
  StateStorage<T> own_;
  T* data_ = nullptr;
  T* origin_ = nullptr;           // address element (0, 0, 0) would have
  std::ptrdiff_t ostride_[3] = {1, 0, 0};  // element stride of each index
  bool placed_ = false;          // the objects' values lie apart
  bool in_block_ = false;        // in the HRU day block
  bool shared_ = false;          // an HruArray
  bool record_ = false;          // an HruValue: its values lie in the HRUs' records
  std::size_t size_ = 0;
  std::size_t slice_ = 0;       // elements of one object
  std::size_t inner_ = 1;       // element step of the layer index of an HruLayers array, else 1
  std::size_t stride0_ = 1;     // element stride of a rank-1 array
  int lo_[3];
  int ext_[3];
  int stride1_ = 0;
  int stride2_ = 0;
  std::size_t stride_[3] = {1, 0, 0};
  bool allocated_ = false;
  ItemInfo info_{};
};

template <class T> using Array1 = Array<T, 1>;
template <class T, class L = ColumnMajor> using Array2 = Array<T, 2, L>;
template <class T, class L = ColumnMajor> using Array3 = Array<T, 3, L>;

// An array of the HRU day, indexed by HRU in its slowest dimension: the same
// array (indices, bounds, registry entry, whole-array operations; code that
// takes an Array takes it too), whose HRUs lie hru_value_stride bytes apart,
// so that its element access needs no stride of its own.
template <class T, int R, class L = ColumnMajor>
class HruArray : public Array<T, R, L> {
  using Base = Array<T, R, L>;

 public:
  explicit HruArray(const char* name) : Base(name) { this->share_object_stride(); }
  using Base::operator=;

  T& operator()(int i) requires(R == 1) { return *this->hru_at(i); }
  const T& operator()(int i) const requires(R == 1) { return *this->hru_at(i); }
  T& operator()(int i, int j) requires(R == 2) { return *this->hru_at(i, j); }
  const T& operator()(int i, int j) const requires(R == 2) { return *this->hru_at(i, j); }
  T& operator()(int i, int j, int k) requires(R == 3) { return *this->hru_at(i, j, k); }
  const T& operator()(int i, int j, int k) const requires(R == 3) { return *this->hru_at(i, j, k); }
};

// A (layer, HRU) table of either layout, plain (layers next to each other)
// or in the layer records of the HRU day (HruLayers): for the routines that
// walk soil tables of both kinds in one list or through one parameter (soil
// input, layer splits, tillage), off the daily path.  Taken by value, it
// stands for the table both as a reference (t(ly, j), t.extent(1)) and as a
// pointer ((*t)(ly, j), t->extent(1)).
template <class T>
class LayerTable {
  using Plain = Array<std::remove_const_t<T>, 2>;
  using Layered = Array<std::remove_const_t<T>, 2, LayerRecords>;
  using PlainRef = std::conditional_t<std::is_const_v<T>, const Plain, Plain>;
  using LayeredRef = std::conditional_t<std::is_const_v<T>, const Layered, Layered>;

 public:
  LayerTable(PlainRef* a) : plain_(a) {}            // NOLINT: converts implicitly
  LayerTable(LayeredRef* a) : layered_(a) {}        // NOLINT
  LayerTable(PlainRef& a) : plain_(&a) {}           // NOLINT
  LayerTable(LayeredRef& a) : layered_(&a) {}       // NOLINT
  template <class U>
  LayerTable(const LayerTable<U>& t) : plain_(t.plain_), layered_(t.layered_) {}  // NOLINT

  T& operator()(int i, int j) const { return layered_ ? (*layered_)(i, j) : (*plain_)(i, j); }
  const LayerTable& operator*() const { return *this; }
  const LayerTable* operator->() const { return this; }
  int extent(int d) const { return layered_ ? layered_->extent(d) : plain_->extent(d); }
  int lbound(int d) const { return layered_ ? layered_->lbound(d) : plain_->lbound(d); }
  int ubound(int d) const { return layered_ ? layered_->ubound(d) : plain_->ubound(d); }
  bool allocated() const { return layered_ ? layered_->allocated() : plain_->allocated(); }
  const char* name() const { return layered_ ? layered_->name() : plain_->name(); }
  bool operator==(const LayerTable& o) const { return plain_ == o.plain_ && layered_ == o.layered_; }

 private:
  template <class U> friend class LayerTable;
  PlainRef* plain_ = nullptr;
  LayeredRef* layered_ = nullptr;
};

// The element type and offset of a member of the HRU record.
inline const HruValueRecord& hru_record_probe() {
  static const HruValueRecord r{};
  return r;
}
template <auto M> struct hru_record_member;
template <class T, T HruValueRecord::*M>
struct hru_record_member<M> {
  using type = T;
  static std::ptrdiff_t offset() {
    const HruValueRecord& r = hru_record_probe();
    return reinterpret_cast<const char*>(&(r.*M)) - reinterpret_cast<const char*>(&r);
  }
};

// A one-value-per-HRU array of the HRU day, its values the member M of each
// HRU's record (state/hru_values.hpp): the same array as an HruArray1 in
// every other respect.  HRU j's value lies at the records' one origin plus j
// times the block's stride plus M's offset, fixed when the program is built,
// so a routine that reaches many of them forms the HRU's address once and
// loads nothing of the arrays' own.
template <auto M>
class HruValue : public HruArray<typename hru_record_member<M>::type, 1> {
  using T = typename hru_record_member<M>::type;
  using Base = HruArray<T, 1>;

 public:
  explicit HruValue(const char* name) : Base(name) {
    this->keep_in_hru_records(hru_record_member<M>::offset());
  }
  using Base::operator=;
  Array<T, 1>& as_array() { return *this; }

  T& operator()(int j) { return value(j); }
  const T& operator()(int j) const { return value(j); }

 private:
  T& value(int j) const {
#ifdef OKAV_CHECKED
    this->check_index(j);
#endif
    return reinterpret_cast<HruValueRecord*>(
               hru_value_origin +
               static_cast<std::uintptr_t>(static_cast<std::ptrdiff_t>(j) * hru_value_stride))->*M;
  }
};

// Real arrays of one index of different declarations (HruValue arrays, other
// arrays) walked in one loop: `for (Array1<float>* a : RealArrays1{&A, &B})`.
using RealArrays1 = std::initializer_list<Array1<float>*>;

template <class T> using HruArray1 = HruArray<T, 1>;
template <class T, class L = ColumnMajor> using HruArray2 = HruArray<T, 2, L>;
template <class T, class L = ColumnMajor> using HruArray3 = HruArray<T, 3, L>;
// A soil-layer table (layer, HRU) of the HRU day in the layer records of the
// block (LayerRecords).
template <class T> using HruLayers = HruArray<T, 2, LayerRecords>;

// The layers of one HRU of an HruLayers array reached from layer 1's
// address: column[k] is layer k + 1, hru_layer_stride bytes a layer, the
// one product of a layer loop for every column it walks.
template <class T>
struct HruLayerColumn {
  T* first = nullptr;
  T& operator[](std::ptrdiff_t k) const {
    return *reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(first) +
                                 static_cast<std::uintptr_t>(k * hru_layer_stride));
  }
  explicit operator bool() const { return first != nullptr; }
};

// A table of fixed size N indexed 1..N; exists from program start.
template <class T, int N>
class Table {
 public:
  explicit Table(const char* name) {
    describe_item<T>(info_, name, ItemKind::Table, 1, this);
    info_.lo[0] = 1;
    info_.extent[0] = N;
    info_.data = v_;
    info_.count = N;
    info_.allocated = true;
    info_.release = [](void* self) { static_cast<Table*>(self)->fill(T{}); };
    state_registry().add(&info_);
  }
  ~Table() { state_registry().remove(&info_); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  T& operator()(int i) {
#ifdef OKAV_CHECKED
    check(i);
#endif
    return v_[i - 1];
  }
  const T& operator()(int i) const {
#ifdef OKAV_CHECKED
    check(i);
#endif
    return v_[i - 1];
  }
  void fill(const T& v) {
    note_access(info_);
    std::fill(v_, v_ + N, v);
  }
  static constexpr int size() { return N; }
  const char* name() const { return info_.name; }

 private:
#ifdef OKAV_CHECKED
  [[gnu::noinline]] void check(int i) const {
    note_access(info_);
    if (i < 1 || i > N) bounds_failure(i);
  }
  [[noreturn, gnu::noinline, gnu::cold]] void bounds_failure(int i) const {
    const int lo = 1, hi = N;
    array_bounds_failure(info_.name, 1, &i, &lo, &hi);
  }
#endif
  T v_[N] = {};
  ItemInfo info_{};
};

}  // namespace okav
