// Records, over whole runs of the sample watershed, which state items each
// step of the day (land/day_steps.hpp) reaches and which it changes.
//
// Arrays, tables and ragged tables are reached through their element access,
// which the checked build notes (state/registry.hpp, access_record); an item
// reached by a step whose values are the same before and after it was read,
// one whose values differ was written.  Plain values (scalars) cannot be seen
// being read: one whose value differs after the step was written.  Between
// steps (start-up, the morning passes, the writers) what is reached is noted
// too, so that a step is charged only with what changes while it runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/day_steps.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

#ifdef OKAV_CHECKED

class DayStepRecorder {
 public:
  static DayStepRecorder& get() {
    static DayStepRecorder r;
    return r;
  }

  // Runs the sample (or its variant) in the test's process with the record
  // kept; true when the run ended well.
  bool run_sample(const std::string& variant) {
    namespace fs = std::filesystem;
    ScratchDir dir("day_steps");
    dir.copy(OKAV_EXAMPLES, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::current_path(dir.path() / variant);
    okav::reset_state();
    start();
    testing::internal::CaptureStdout();
    const int status = okav::MAIN__();
    testing::internal::GetCapturedStdout();
    stop();
    okav::reset_state();
    return status == 0;
  }

  // The steps' uses, by step name: the items reached and those changed
  // (kept over every run since the last clear).
  std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> uses_by_name()
      const {
    std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> out;
    for (const auto& [step, use] : uses_) {
      auto& o = out[step];
      for (std::size_t k = 0; k < use.marks.size(); ++k) {
        if ((use.marks[k] & kReached) != 0) o.first.insert(items_[k]->name);
        if ((use.marks[k] & kChanged) != 0) o.second.insert(items_[k]->name);
      }
    }
    return out;
  }
  // The HRU-shaped arrays the steps of the HRU day reached, by name.
  std::set<std::string> hru_arrays_of_subbasin_days() const {
    std::set<std::string> out;
    for (std::size_t k = 0; k < hru_marks_.size(); ++k)
      if (hru_marks_[k] != 0) out.insert(items_[k]->name);
    return out;
  }
  void clear() {
    uses_.clear();
    hru_marks_.clear();
  }

 private:
  // What a step did to an item: reached it leaving its values, or changed
  // them (on some day).
  static constexpr unsigned char kReached = 1, kChanged = 2;
  // What step s reached and changed: marks by item slot.
  struct Use {
    std::vector<unsigned char> marks;
  };

  void start() {
    primed_ = false;
    scalar_slots_.clear();
    values_.clear();
    open_step_ = nullptr;
    okav::access_record = &record_;
    okav::hru_day_step_probe = [](const char* s) {
      get().open(s);
      return true;
    };
    okav::hru_day_step_end_probe = [](const char*) { get().open(okav::step_name(okav::DayStep::SUBBASIN)); };
    okav::driver_step_probe = [](const char* s) {
      if (is_command_step(s)) get().open(s);
    };
    okav::driver_step_end_probe = [](const char* s) {
      if (is_command_step(s)) get().close();
    };
  }
  void stop() {
    close();
    okav::access_record = nullptr;
    for (const okav::ItemInfo* it : record_) it->accessed = false;
    record_.clear();
    okav::hru_day_step_probe = nullptr;
    okav::hru_day_step_end_probe = nullptr;
    okav::driver_step_probe = nullptr;
    okav::driver_step_end_probe = nullptr;
    for (auto& s : shadows_) s.clear();
    primed_ = false;
  }

  static bool is_command_step(const char* s) {
    for (int k = okav::HRU_DAY_STEP_COUNT; k < static_cast<int>(okav::DayStep::COUNT); ++k)
      if (std::strcmp(s, okav::DAY_STEP_NAMES[k]) == 0) return true;
    return std::strcmp(s, okav::step_name(okav::DayStep::SUBBASIN)) == 0;
  }

  // The slot of an item: its shadow and its marks in every step's use.
  std::size_t slot(const okav::ItemInfo* it) {
    const auto [found, added] = slot_of_.try_emplace(it, items_.size());
    if (added) {
      items_.push_back(it);
      shadows_.emplace_back();
    }
    return found->second;
  }

  // Calls f(address, bytes) on each stretch of an array's or table's bytes,
  // in storage order (the elements as okav::item_element orders them).
  template <class F>
  static void stretches(const okav::ItemInfo& it, F f) {
    if (it.count == 0) return;
    const unsigned char* base = static_cast<const unsigned char*>(it.data);
    if (it.object_stride == 0 || it.object_dim < 0) {
      f(base, it.count * it.elem_size);
      return;
    }
    const std::size_t objects = static_cast<std::size_t>(it.extent[it.object_dim]);
    const std::size_t slice = objects > 0 ? it.count / objects : 0;
    const std::size_t step = it.elem_stride != 0 ? it.elem_stride : it.elem_size;
    for (std::size_t o = 0; o * slice < it.count; ++o) {
      const unsigned char* p = base + o * it.object_stride;
      if (step == it.elem_size) {
        f(p, slice * it.elem_size);
        continue;
      }
      for (std::size_t e = 0; e < slice; ++e) f(p + e * step, it.elem_size);
    }
  }
  // Storage-order bytes of an array or table.
  static void take(const okav::ItemInfo& it, std::vector<unsigned char>& out) {
    out.resize(it.count * it.elem_size);
    unsigned char* to = out.data();
    stretches(it, [&](const unsigned char* p, std::size_t n) {
      std::memcpy(to, p, n);
      to += n;
    });
  }
  // True when the item's bytes are those of its shadow.
  static bool same_as(const okav::ItemInfo& it, const std::vector<unsigned char>& shadow) {
    if (shadow.size() != it.count * it.elem_size) return false;
    const unsigned char* at = shadow.data();
    bool same = true;
    stretches(it, [&](const unsigned char* p, std::size_t n) {
      same = same && same_bytes(p, at, n);
      at += n;
    });
    return same;
  }

  // A step begins; the one before it, if any, ends right there (nothing runs
  // between them).
  void open(const char* step) {
    const bool gap = open_step_ == nullptr;
    close();
    if (!primed_) {
      for (const okav::ItemInfo* it : okav::state_registry().items())
        if (it->kind != okav::ItemKind::Scalar) take(*it, shadows_[slot(it)]);
      std::size_t bytes = 0;
      for (const okav::ItemInfo* it : okav::state_registry().items())
        if (it->kind == okav::ItemKind::Scalar) {
          scalar_slots_.push_back(slot(it));
          values_.push_back({static_cast<const unsigned char*>(it->data), it->elem_size, bytes});
          bytes += it->elem_size;
        }
      scalar_before_.assign(bytes, 0);
      primed_ = true;
    } else if (gap) {
      // What was reached between steps may have changed there.
      for (const okav::ItemInfo* it : record_) take(*it, shadows_[slot(it)]);
    }
    for (const okav::ItemInfo* it : record_) it->accessed = false;
    record_.clear();
    // After a step that just ended the plain values are known already.
    if (gap) take_scalars();
    open_step_ = step;
  }

  // The open step ends: what it reached and what it changed.
  void close() {
    if (open_step_ == nullptr) return;
    std::vector<unsigned char>& marks = uses_[open_step_].marks;
    marks.resize(items_.size(), 0);
    const bool subbasin_day = okav::HRU_MAX > 0 && is_hru_day_step(open_step_);
    for (const okav::ItemInfo* it : record_) {
      it->accessed = false;
      if (it->name == nullptr) continue;
      const std::size_t k = slot(it);
      if (k >= marks.size()) marks.resize(items_.size(), 0);
      std::vector<unsigned char>& before = shadows_[k];
      if (!same_as(*it, before)) {
        marks[k] |= kChanged;
        take(*it, before);
      } else {
        marks[k] |= kReached;
      }
      if (subbasin_day) {
        if (hru_marks_.size() <= k) hru_marks_.resize(items_.size(), 0);
        if (hru_marks_[k] == 0 && hru_shaped(*it)) hru_marks_[k] = 1;
      }
    }
    record_.clear();
    changed_scalars(marks.data());
    open_step_ = nullptr;
  }

  // The plain values now, and those that differ from the last ones taken
  // (which are then the new ones); not instrumented and optimised, as it
  // runs between every two steps.
  __attribute__((no_sanitize("address"), optimize("O2"))) void take_scalars() {
    const std::size_t n = values_.size();
    const Value* v = values_.data();
    unsigned char* before = scalar_before_.data();
    for (std::size_t k = 0; k < n; ++k) std::memcpy(before + v[k].at, v[k].data, v[k].bytes);
  }
  __attribute__((no_sanitize("address"), optimize("O2"))) void changed_scalars(unsigned char* marks) {
    const std::size_t n = values_.size();
    const Value* v = values_.data();
    const std::size_t* slots = scalar_slots_.data();
    unsigned char* before = scalar_before_.data();
    for (std::size_t k = 0; k < n; ++k) {
      if (!same_bytes(before + v[k].at, v[k].data, v[k].bytes)) {
        marks[slots[k]] |= kChanged;
        for (std::size_t b = 0; b < v[k].bytes; ++b) before[v[k].at + b] = v[k].data[b];
      }
    }
  }
  __attribute__((no_sanitize("address"), optimize("O2"))) static bool same_bytes(
      const unsigned char* a, const unsigned char* b, std::size_t n) {
    if (n == 4) {
      std::uint32_t x, y;
      __builtin_memcpy(&x, a, 4);
      __builtin_memcpy(&y, b, 4);
      return x == y;
    }
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
      std::uint64_t x, y;
      __builtin_memcpy(&x, a + k, 8);
      __builtin_memcpy(&y, b + k, 8);
      if (x != y) return false;
    }
    for (; k < n; ++k)
      if (a[k] != b[k]) return false;
    return true;
  }

  static bool is_hru_day_step(const char* s) {
    for (int k = 0; k < okav::HRU_DAY_STEP_COUNT; ++k)
      if (std::strcmp(s, okav::DAY_STEP_NAMES[k]) == 0) return true;
    return false;
  }
  // An array of numbers whose slowest dimension is the HRU (1..HRU_MAX).
  static bool hru_shaped(const okav::ItemInfo& it) {
    return it.kind == okav::ItemKind::Array && it.type != okav::ElemType::Text &&
           it.object_dim >= 0 && it.allocated && it.lo[it.object_dim] == 1 &&
           it.extent[it.object_dim] == okav::HRU_MAX && it.count > 0;
  }

  std::vector<const okav::ItemInfo*> record_;
  // Every item met, by slot, and the last bytes taken of each array and
  // table.
  std::unordered_map<const okav::ItemInfo*, std::size_t> slot_of_;
  std::vector<const okav::ItemInfo*> items_;
  std::vector<std::vector<unsigned char>> shadows_;
  bool primed_ = false;  // the shadows and plain values taken on this run
  std::vector<std::size_t> scalar_slots_;
  struct Value {
    const unsigned char* data;
    std::size_t bytes, at;
  };
  std::vector<Value> values_;  // the plain values, where they lie and in the copy
  std::vector<unsigned char> scalar_before_;
  const char* open_step_ = nullptr;
  std::map<const char*, Use> uses_;  // by the names of land/day_steps.hpp
  std::vector<unsigned char> hru_marks_;  // by slot: an HRU-shaped array an HRU day reached
};

#endif

}  // namespace okav_test
