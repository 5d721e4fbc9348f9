// Per-HRU tables of uneven length: management and practice schedules and
// crop sequences.
//
// A RaggedArray<T> is used like Array2<T>: A(entry, hru), entry 1..extent(1),
// hru 1..extent(2), and registers the same logical shape.  Its storage is one
// pool in which each HRU holds only its own number of entries, so one HRU with
// a long schedule no longer sizes every HRU's table.  An entry past the HRU's
// own length (but within extent(1)) reads as 0, as it would in a full table
// that nothing wrote there; nothing may be written there (the readers size
// what they write by the same counts), and what is written there is not kept.
//
// The lengths come from a RaggedShape that the sizing pre-pass fills, one
// length per HRU.  A shape that holds no lengths for the allocated HRU count
// (a test that sets the capacities by hand) gives every HRU the full extent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "state/array.hpp"

namespace okav {

// The length of each HRU's share of a family of ragged tables.
struct RaggedShape {
  std::vector<int> length;  // index h = 1..HRU count (index 0 unused)
  // Records HRU h's length (the pre-pass, in HRU order).
  void set(int h, int n) {
    if (h < 1) return;
    if (static_cast<std::size_t>(h) >= length.size()) length.resize(static_cast<std::size_t>(h) + 1, 0);
    length[static_cast<std::size_t>(h)] = std::max(length[static_cast<std::size_t>(h)], n);
  }
  // Gives the shape exactly `hrus` HRUs; an HRU that no count reached holds
  // `least` entries.
  void cover(int hrus, int least) {
    length.resize(static_cast<std::size_t>(std::max(hrus, 0)) + 1, 0);
    for (std::size_t h = 1; h < length.size(); ++h) length[h] = std::max(length[h], least);
  }
  void clear() { length.clear(); }
};

// Shapes of the three families (filled by the pre-pass, consumed by the
// allocation of the state).
extern RaggedShape MGT_SCHEDULE_SHAPE;   // management operation schedule, per HRU
extern RaggedShape PRACTICE_SHAPE;       // scheduled-practice schedule, per HRU
extern RaggedShape CROP_SEQ_SHAPE;       // crop-rotation positions, per HRU
// Forgets the lengths of every shape.
void clear_ragged_shapes();

// The offsets of a ragged table (the first element of each HRU's share, the
// pool size last), shared with every table laid out alike: the tables of one
// family hold the same offsets, one copy of which serves them all.
std::shared_ptr<const std::vector<std::size_t>> shared_ragged_starts(
    std::vector<std::size_t>&& starts);

template <class T>
class RaggedArray {
 public:
  explicit RaggedArray(const char* name) {
    describe_item<T>(info_, name, ItemKind::Array, 2, this);
    info_.release = [](void* self) { static_cast<RaggedArray*>(self)->release(); };
    sync_info();
    state_registry().add(&info_);
  }
  ~RaggedArray() { state_registry().remove(&info_); }
  RaggedArray(const RaggedArray&) = delete;
  RaggedArray& operator=(const RaggedArray&) = delete;

  // Creates the table with every element 0: `entries` is the longest share,
  // `hrus` the number of HRUs; each HRU's share is its length in `shape`
  // (at most `entries`), or `entries` when the shape does not cover them.
  void allocate(int entries, int hrus, const RaggedShape& shape) {
    ext1_ = std::max(entries, 0);
    ext2_ = std::max(hrus, 0);
    const bool shaped = shape.length.size() == static_cast<std::size_t>(ext2_) + 1;
    std::vector<std::size_t> starts(static_cast<std::size_t>(ext2_) + 2, 0);
    std::size_t n = 0;
    for (int h = 1; h <= ext2_; ++h) {
      starts[static_cast<std::size_t>(h)] = n;
      const int len = shaped ? std::clamp(shape.length[static_cast<std::size_t>(h)], 0, ext1_) : ext1_;
      n += static_cast<std::size_t>(len);
    }
    starts[static_cast<std::size_t>(ext2_) + 1] = n;
    starts_ = shared_ragged_starts(std::move(starts));
    start_ = starts_->data();
    data_ = new_state_storage<T>(n);
    if (!data_) state_alloc_failure(info_.name);
    size_ = n;
    allocated_ = true;
    sync_info();
  }

  void release() {
    data_.reset();
    starts_.reset();
    start_ = nullptr;
    size_ = 0;
    ext1_ = ext2_ = 0;
    allocated_ = false;
    sync_info();
  }

  T& operator()(int k, int h) {
    T* p = slot(k, h);
    if (p) return *p;
    spare_ = T{};
    return spare_;
  }
  T operator()(int k, int h) const {
    const T* p = const_cast<RaggedArray*>(this)->slot(k, h);
    return p ? *p : T{};
  }

  // Entries held for HRU h.
  int length(int h) const {
    return static_cast<int>(start_[static_cast<std::size_t>(h) + 1] - start_[static_cast<std::size_t>(h)]);
  }

  void fill(const T& v) {
    note_access(info_);
    fill_state_values(data_.get(), size_, v);
  }
  RaggedArray& operator=(const T& v) {
    fill(v);
    return *this;
  }
  bool allocated() const { return allocated_; }
  std::size_t size() const { return size_; }
  int lbound(int) const { return 1; }
  int ubound(int dim) const { return dim == 1 ? ext1_ : ext2_; }
  int extent(int dim) const { return dim == 1 ? ext1_ : ext2_; }
  const char* name() const { return info_.name; }
  T* data() {
    note_access(info_);
    return data_.get();
  }

 private:
  // Element (k, h), or nullptr past the HRU's own length.
  T* slot(int k, int h) {
    note_access(info_);
#ifdef OKAV_CHECKED
    if (!allocated_ || k < 1 || k > ext1_ || h < 1 || h > ext2_) {
      const int idx[2] = {k, h};
      const int lo[2] = {1, 1};
      const int hi[2] = {ext1_, ext2_};
      array_bounds_failure(info_.name, 2, idx, lo, hi);
    }
#endif
    const std::size_t at = start_[static_cast<std::size_t>(h)] + static_cast<std::size_t>(k - 1);
    if (at >= start_[static_cast<std::size_t>(h) + 1]) return nullptr;
    return data_.get() + at;
  }

  void sync_info() {
    info_.lo[0] = info_.lo[1] = 1;
    info_.extent[0] = ext1_;
    info_.extent[1] = ext2_;
    info_.data = data_.get();
    info_.count = size_;
    info_.allocated = allocated_;
  }

  StateStorage<T> data_;
  // First element of each HRU; [ext2_ + 1] = pool size (start_ points into starts_).
  std::shared_ptr<const std::vector<std::size_t>> starts_;
  const std::size_t* start_ = nullptr;
  std::size_t size_ = 0;
  int ext1_ = 0;
  int ext2_ = 0;
  bool allocated_ = false;
  T spare_{};
  ItemInfo info_{};
};

}  // namespace okav
