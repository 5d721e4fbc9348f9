// The septic type names: stored by the septic database reader and read by no
// other routine, so they are kept here rather than in the shared model state.
// The reader blanks them before it reads its file, and the state reset
// blanks them.
#pragma once

#include "base/text.hpp"

namespace okav {

class SepticTypeNames {
 public:
  static constexpr int size() { return 50; }
  // Name of septic type `id`, 1..50 (the reader checks the id first).
  Text<4>& operator()(int id) { return names_[id - 1]; }
  const Text<4>& operator()(int id) const { return names_[id - 1]; }
  void blank() {
    for (Text<4>& t : names_) t = "";
    for (bool& r : read_) r = false;
  }
  // Whether the database holds a record of septic type `id` (1..50).
  void mark_read(int id) { read_[id - 1] = true; }
  bool has_record(int id) const { return id >= 1 && id <= size() && read_[id - 1]; }

 private:
  Text<4> names_[50];
  bool read_[50] = {};
};

extern SepticTypeNames SPTNAMES;  // septic type names, by septic type id

}  // namespace okav
