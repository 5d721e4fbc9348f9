// The detention-pond and wet-pond files of the subbasin being read
// (DAY_OF_YEAR), named in its pond file and read in order by READPND with
// sub-daily routing.
//
// A file is plain text: a title, single values (the first value of the next
// non-blank line, the rest being description) and, for the detention pond,
// one list per stage field (one value per stage, stage 1 first, continued
// over lines when a line holds too few). The file may end anywhere: what is
// not reached keeps its value and the chain of the subbasin's BMP files
// ends there. A value that cannot be read ends its field's read, keeping
// the earlier values of the stages not reached.
#include <string>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/listread.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Stages a detention pond has room for.
constexpr int kStageMax = 10;

// Reads in order until the file ends; after the end every read does nothing.
class BmpReader {
 public:
  explicit BmpReader(io::InFile& f) : f_(f) {}
  bool more() const { return more_; }

  void text() {
    if (more_ && !f_.next_line()) more_ = false;
  }
  template <class T>
  void value(T& v) {
    if (more_ && io::read_list_optional(f_, v) == io::ReadResult::End) more_ = false;
  }
  // One value per stage 1..n of subbasin s in `field`; with n of 0 or less a
  // line from which nothing is taken.
  template <class T>
  void stages(Array2<T>& field, int s, int n) {
    if (!more_) return;
    if (n <= 0) {
      text();
      return;
    }
    io::ReadTarget t[kStageMax];
    for (int k = 1; k <= n; ++k) t[k - 1] = io::target(field(s, k));
    if (io::read_list_targets(f_, t, n) == io::ReadResult::End) more_ = false;
  }

 private:
  io::InFile& f_;
  bool more_ = true;
};

}  // namespace

bool read_detention_pond_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.value(DTP_ONOFF(s));
  r.value(DTP_IMO(s));
  r.value(DTP_IYR(s));
  r.value(DTP_EVRSV(s));
  r.value(DTP_NUMWEIR(s));
  r.value(DTP_NUMSTAGE(s));
  // The stage tables hold ten stages.
  if (r.more() && DTP_NUMSTAGE(s) > kStageMax)
    fatal_input(f.name(), f.line_number(), "DTP_NUMSTAGE",
                "more than " + std::to_string(kStageMax) + " stages: " +
                    std::to_string(DTP_NUMSTAGE(s)));
  r.value(DTP_PARM(s));
  r.value(DTP_TOTWRWID(s));
  r.value(DTP_STAGDIS(s));
  r.value(DTP_RELTYPE(s));
  r.value(DTP_INTCEPT(s));
  r.value(DTP_EXPONT(s));
  r.value(DTP_COEF1(s));
  r.value(DTP_COEF2(s));
  r.value(DTP_COEF3(s));
  const int n = DTP_NUMSTAGE(s);
  r.stages(DTP_WEIRTYPE, s, n);
  r.stages(DTP_WEIRDIM, s, n);
  r.stages(DTP_WDRATIO, s, n);
  r.stages(DTP_DEPWEIR, s, n);
  r.stages(DTP_DIAWEIR, s, n);
  r.stages(DTP_ADDON, s, n);
  r.stages(DTP_FLOWRATE, s, n);
  r.stages(DTP_CDIS, s, n);
  r.stages(DTP_RETPERD, s, n);
  r.stages(DTP_PCPRET, s, n);
  return r.more();
}

bool read_wet_pond_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.value(WTP_ONOFF(s));
  r.value(WTP_IMO(s));
  r.value(WTP_IYR(s));
  r.value(WTP_K(s));
  r.value(WTP_EVRSV(s));
  r.value(WTP_HYDEFF(s));
  r.value(WTP_DP(s));
  r.value(WTP_QI(s));
  r.value(WTP_SEDI(s));
  r.value(WTP_SEDE(s));
  r.value(WTP_DIM(s));
  r.value(WTP_PVOL(s));
  r.value(WTP_PDEPTH(s));
  r.value(WTP_SDSLOPE(s));
  r.value(WTP_LENWDTH(s));
  r.value(WTP_STAGDIS(s));
  r.value(WTP_SDTYPE(s));
  r.value(WTP_SDINTC(s));
  r.value(WTP_SDEXP(s));
  r.value(WTP_SDC1(s));
  r.value(WTP_SDC2(s));
  r.value(WTP_SDC3(s));
  r.value(WTP_EXTDEPTH(s));
  r.value(WTP_PDIA(s));
  r.value(WTP_PLEN(s));
  r.value(WTP_PMANN(s));
  r.value(WTP_PLOSS(s));
  return r.more();
}

}  // namespace okav
