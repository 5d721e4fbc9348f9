// Registry of the model state: every scalar, array and fixed table with its
// name, element type, rank and extents, so that tests and diagnostics can
// walk the whole state and tests can reset it between cases.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace okav {

enum class ItemKind { Scalar, Array, Table };
enum class ElemType { Int, Real, Double, Text };

struct ItemInfo {
  const char* name = nullptr;
  ItemKind kind = ItemKind::Scalar;
  ElemType type = ElemType::Int;
  std::size_t elem_size = 0;  // bytes per element (N for a text of N characters)
  int rank = 0;               // 0 for scalars
  int lo[3] = {1, 1, 1};
  int extent[3] = {0, 0, 0};
  void* data = nullptr;       // first element
  std::size_t count = 0;      // elements
  bool allocated = false;
  void* owner = nullptr;
  void (*release)(void*) = nullptr;  // arrays: free; tables and scalars: clear
  void (*clear)(void*) = nullptr;    // set every element to 0 or blank
  // Arrays: the logical dimension (0-based) that runs slowest in memory, the
  // object index of a table walked one object at a time; -1 for others.
  int object_dim = -1;
  // Bytes from one object's values to the next object's when the array lives
  // in a block of per-object values shared with other arrays
  // (state/hru_day_block.hpp); 0 when its elements are contiguous.
  std::size_t object_stride = 0;
  // Bytes from one element of an object's values to the next (storage
  // order) where they are not contiguous: the layers of an HruLayers array,
  // hru_layer_stride apart (state/array.hpp); 0 when they are.
  std::size_t elem_stride = 0;
  // An HruLayers array: its layers lie in the layer records of the HRU day
  // block.
  bool layer_records = false;
  // Arrays: moves the (all-zero) array into such a block, its first object's
  // values at `base`, the next ones `stride` bytes apart.
  void (*place)(void* self, void* base, std::size_t stride) = nullptr;
  // Arrays about to be placed in a block are allocated without storage of
  // their own; one that cannot be placed gets it afterwards.
  bool defer_storage = false;
  void (*own_storage)(void* self) = nullptr;
  // Arrays of the HRU day (HruArray): one HRU's values lie hru_value_stride
  // bytes from the next HRU's, in the block or in storage of their own;
  // `in_block` is set while the array lives in the HRU day block, and
  // `restride` lays the array out again after the stride changed, keeping
  // its values.
  bool shared_stride = false;
  bool in_block = false;
  void (*restride)(void* self) = nullptr;
  // One-value-per-HRU arrays of the HRU day (HruValue): bytes from the start
  // of an HRU's record (state/hru_values.hpp) to the array's value; -1 for
  // every other item.
  std::ptrdiff_t record_offset = -1;
  // Checked builds: set when the item's elements are reached while an
  // access record is kept (access_record).
  mutable bool accessed = false;
};

#ifdef OKAV_CHECKED
// Checked builds: while set, every array, table and ragged table whose
// elements are reached (element access, whole-array operations, raw data)
// is marked `accessed` and added to this list, once.  Tests that map which
// items a step of the day reads and writes keep it; the program never does.
extern std::vector<const ItemInfo*>* access_record;
inline void note_access(const ItemInfo& item) {
  if (access_record != nullptr && !item.accessed) {
    item.accessed = true;
    access_record->push_back(&item);
  }
}
#else
inline void note_access(const ItemInfo&) {}
#endif

// Address of element k (0-based, in storage order) of an item, contiguous or
// placed in a block.
void* item_element(const ItemInfo& item, std::size_t k);

class StateRegistry {
 public:
  void add(ItemInfo* item) { items_.push_back(item); }
  // Arrays made outside the state (tests, scratch) leave the registry when destroyed.
  void remove(ItemInfo* item);
  const std::vector<ItemInfo*>& items() const { return items_; }
  const ItemInfo* find(std::string_view name) const;

 private:
  std::vector<ItemInfo*> items_;
};

StateRegistry& state_registry();

// Registers a scalar of the state: `static ScalarReg r{"HRU_MAX", &HRU_MAX};`
struct ScalarReg {
  ItemInfo info;
  ScalarReg(const char* name, int* p);
  ~ScalarReg() { state_registry().remove(&info); }
  ScalarReg(const ScalarReg&) = delete;
  ScalarReg& operator=(const ScalarReg&) = delete;
  ScalarReg(const char* name, float* p);
  ScalarReg(const char* name, double* p);
  template <class TextT>
  ScalarReg(const char* name, TextT* p, decltype(TextT::size()) = 0) {
    init(name, ElemType::Text, static_cast<std::size_t>(TextT::size()), p->c);
  }

 private:
  void init(const char* name, ElemType t, std::size_t size, void* p);
};

// Ends the run when memory for array `name` cannot be obtained.
[[noreturn]] void state_alloc_failure(const char* name);

// Values that a routine of a higher layer keeps with the state from call to
// call outside the registered items (the passes' start-up copies, the day's
// water-body records and pothole lines waiting for the close of the day,
// the weather files the start-up has looked at): a static StateResetHook
// registers the function that empties them, which reset_state calls with
// the rest.
struct StateResetHook {
  explicit StateResetHook(void (*reset)());
};

// Frees every array and sets every scalar and table to 0 or blank, giving a
// state as it is at program start (tests use it between cases; PSTFLG too);
// empties what the StateResetHooks name and the record I/O layer's tables
// of the run (day-by-day files, run file names, held outputs, what the
// readers noted of the values they read).
void reset_state();

// True when every element of the item is 0 (numbers) or blank (texts).
bool item_is_clear(const ItemInfo& item);

}  // namespace okav
