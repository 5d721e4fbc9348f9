#include "input/db_reader_tables.hpp"

namespace okav {

Table<Text<4>, 50> SPTNAMES("SPTNAMES");

}  // namespace okav
