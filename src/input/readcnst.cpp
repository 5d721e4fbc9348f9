// Constant recorded-load file: after six title lines, one record of the 18
// daily loads that stand for every day of the run.  The file and all 18
// values must be there.
#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/recorded_loads.hpp"
#include "io/listread.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READCNST() {
  io::InFile& f = io::REC_FILE;
  const int s = DAY_OF_YEAR;
  recload::titles(f, "constant recorded-load file");
  recload::check_series(f, "FLOCNST (constant record series)", s, FLOCNST.extent(1));
  Array1<float>* tables[recload::LOADS] = {
      &FLOCNST,  &SEDCNST,   &ORGNCNST,   &ORGPCNST,   &NO3CNST,   &NH3CNST,
      &NO2CNST,  &MINPCNST,  &CBODCNST,   &DISOXCNST,  &CHLACNST,  &SOLPSTCNST,
      &SRBPSTCNST, &BACTPCNST, &BACTLPCNST, &CMTL1CNST, &CMTL2CNST, &CMTL3CNST};
  io::ReadTarget t[recload::LOADS];
  for (int k = 0; k < recload::LOADS; ++k) t[k] = io::target((*tables[k])(s));
  io::read_list_required_targets(f, "constant loads", t, recload::LOADS);
  float* loads[recload::LOADS];
  for (int k = 0; k < recload::LOADS; ++k) loads[k] = &(*tables[k])(s);
  recload::check_loads(f, loads, recload::LOADS, 0);
  f.close();
}

}  // namespace okav
