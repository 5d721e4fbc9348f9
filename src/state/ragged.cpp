#include "state/ragged.hpp"

namespace okav {

RaggedShape MGT_SCHEDULE_SHAPE;
RaggedShape PRACTICE_SHAPE;
RaggedShape CROP_SEQ_SHAPE;

void clear_ragged_shapes() {
  MGT_SCHEDULE_SHAPE.clear();
  PRACTICE_SHAPE.clear();
  CROP_SEQ_SHAPE.clear();
}

}  // namespace okav
