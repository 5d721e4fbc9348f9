/*
 * Keeps the per-HRU length shapes and gives ragged tables with equal offsets one shared, read-only
 * vector.
 */
#include "state/ragged.hpp"

#include <utility>

namespace okav {

RaggedShape MGT_SCHEDULE_SHAPE;
RaggedShape PRACTICE_SHAPE;
RaggedShape CROP_SEQ_SHAPE;

void clear_ragged_shapes() {
  MGT_SCHEDULE_SHAPE.clear();
  PRACTICE_SHAPE.clear();
  CROP_SEQ_SHAPE.clear();
}

std::shared_ptr<const std::vector<std::size_t>> shared_ragged_starts(
    std::vector<std::size_t>&& starts) {
  // Offsets no table uses any more are forgotten as new ones come.
  static std::vector<std::weak_ptr<const std::vector<std::size_t>>> known;
  std::erase_if(known, [](const auto& w) { return w.expired(); });
  // Whole contents are compared: HRU lengths 3 and 2 give {0, 0, 3, 5}, which matches a live
  // vector holding the same.
  for (const auto& w : known)
    if (auto held = w.lock(); held && *held == starts) return held;
  auto made = std::make_shared<const std::vector<std::size_t>>(std::move(starts));
  // Kept as a weak reference, so the offsets live only while some caller holds them.
  known.push_back(made);
  return made;
}

}  // namespace okav
