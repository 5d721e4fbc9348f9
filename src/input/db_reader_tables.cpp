#include "input/db_reader_tables.hpp"

namespace okav {

Array1<float> RSR1("RSR1");
Array1<float> RSR2("RSR2");
Array1<float> RANRNS("RANRNS");
Array1<float> SPTTNCONCS("SPTTNCONCS");
Array1<float> SPTTPCONCS("SPTTPCONCS");
Table<Text<4>, 50> SPTNAMES("SPTNAMES");

}  // namespace okav
