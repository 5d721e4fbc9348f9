// The urban BMP files of the subbasin being read (DAY_OF_YEAR), named in
// its pond file and read in order by READPND with sub-daily routing: the
// detention pond, the wet pond, the retention-irrigation basins and the
// sedimentation-filtration units.
//
// A file is plain text: titles and headings, single values (the first value
// of the next non-blank line, the rest being description) and lists of one
// value per stage or unit (stage or unit 1 first, continued over lines when
// a line holds too few). The file may end anywhere: what is not reached
// keeps its value and the chain of the subbasin's BMP files ends there. A
// value that cannot be read ends its field's read, keeping the earlier
// values of the stages or units not reached. A count beyond the room of the
// tables (10 stages, basins or units, 30 names) ends the run.
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/listread.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Stages of a detention pond, basins or units of a subbasin, and names of
// land types not irrigated, that the tables have room for.
constexpr int kStageMax = 10;
constexpr int kNameMax = 30;

// A count read from line `line` of file f beyond the room of its table ends
// the run.
void refuse_count(io::InFile& f, int line, std::string_view item, int count, int room,
                  std::string_view what) {
  if (count > room)
    fatal_input(f.name(), line, item,
                "more than " + std::to_string(room) + " " + std::string(what) + ": " +
                    std::to_string(count));
}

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
  // A list of n values read and not kept.
  void skip_list(int n) {
    if (!more_) return;
    if (n <= 0) {
      text();
      return;
    }
    float v[kStageMax] = {};
    io::ReadTarget t[kStageMax];
    for (int k = 0; k < n; ++k) t[k] = io::target(v[k]);
    if (io::read_list_targets(f_, t, n) == io::ReadResult::End) more_ = false;
  }
  // A count in a single value, refused beyond `room`.
  void count(int& v, std::string_view item, int room, std::string_view what) {
    value(v);
    if (more_) refuse_count(f_, f_.line_number(), item, v, room, what);
  }
  io::InFile& file() { return f_; }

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
  r.count(DTP_NUMSTAGE(s), "DTP_NUMSTAGE", kStageMax, "stages");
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

// Names on the line of the land types not irrigated: one more than the
// places where a word ends at a blank or a comma, within the first 200
// characters up to the last one not blank.
int count_names(std::string_view line) {
  line = line.substr(0, 200);
  const std::size_t last = line.find_last_not_of(' ');
  if (last == std::string_view::npos || last < 1) return -1;
  int count = 1;
  for (std::size_t p = 1; p <= last; ++p) {
    const bool sep = line[p] == ',' || line[p] == ' ';
    const bool prev_sep = line[p - 1] == ',' || line[p - 1] == ' ';
    if (sep && !prev_sep) ++count;
  }
  return count;
}

bool read_retention_irrigation_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.count(NUM_RI(s), "NUM_RI", kStageMax, "retention-irrigation basins");
  r.text();  // the land types not irrigated
  if (r.more()) {
    const std::string line = f.current();
    const int names = count_names(line);
    if (names >= 1) {
      refuse_count(f, f.line_number(), "RI_NIRR", names, kNameMax, "land-type names");
      NUM_NOIRR(s) = names;
    }
    if (NUM_NOIRR(s) > 0) {
      io::ReadTarget t[kNameMax];
      const int n = NUM_NOIRR(s);
      for (int m = 1; m <= n; ++m) t[m - 1] = io::target(RI_NIRR(s, m));
      io::read_list_targets_str(line, t, n);
    }
  }
  r.text();  // heading
  const int n = NUM_RI(s);
  r.stages(RI_FR, s, n);
  r.stages(RI_DIM, s, n);
  r.stages(RI_IM, s, n);
  r.stages(RI_IY, s, n);
  r.stages(RI_SA, s, n);
  r.stages(RI_VOL, s, n);
  r.stages(RI_QI, s, n);
  r.stages(RI_K, s, n);
  r.stages(RI_DD, s, n);
  r.stages(RI_EVRSV, s, n);
  return r.more();
}

bool read_sed_fil_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.count(NUM_SF(s), "NUM_SF", kStageMax, "sedimentation-filtration units");
  r.text();  // heading
  const int n = NUM_SF(s);
  r.stages(SF_FR, s, n);
  r.stages(SF_TYP, s, n);
  r.stages(SF_DIM, s, n);
  r.stages(SF_PTP, s, n);
  r.stages(SF_IM, s, n);
  r.stages(SF_IY, s, n);
  r.stages(SP_SA, s, n);
  r.stages(SP_PVOL, s, n);
  r.stages(SP_QFG, s, n);
  r.stages(SP_PD, s, n);
  r.stages(SP_QI, s, n);
  r.stages(SP_BPW, s, n);
  r.stages(SP_K, s, n);
  r.skip_list(n);
  r.stages(SP_SEDI, s, n);
  r.stages(SP_SEDE, s, n);
  r.stages(FT_SA, s, n);
  r.stages(FT_FSA, s, n);
  r.stages(FT_QFG, s, n);
  r.stages(FT_PD, s, n);
  r.stages(FT_DEP, s, n);
  r.skip_list(n);
  r.stages(FT_K, s, n);
  r.stages(FT_DP, s, n);
  r.stages(FT_DC, s, n);
  r.stages(FT_H, s, n);
  r.stages(FT_POR, s, n);
  r.stages(TSS_DEN, s, n);
  r.stages(FT_ALP, s, n);
  return r.more();
}

}  // namespace okav
