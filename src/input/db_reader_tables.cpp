#include "input/db_reader_tables.hpp"

namespace okav {

SepticTypeNames SPTNAMES;

}  // namespace okav
