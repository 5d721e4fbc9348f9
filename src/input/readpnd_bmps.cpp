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
// tables (10 stages, basins or units, 30 names) ends the run, and so does
// a value no pond, basin or filter can have (a share outside 0..1, a
// negative size, rate or concentration, sizes beyond the Earth's, a porosity
// above 1, a particle denser than any matter), naming the file, the line and
// the item.
#include <map>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

// Stages of a detention pond, basins or units of a subbasin, and names of
// land types not irrigated, that the tables have room for.
constexpr int kStageMax = 10;
constexpr int kNameMax = 30;

// Bounds of the structures themselves: a wall flatter than 1 in 1000 or a
// basin 1000 times longer than wide is no pond; no pipe is 100 m wide, no
// settling particle or filter grain a metre across, no matter denser than
// 23 g/cm3 (osmium), no design storm 10 m of rain, no Manning's n of a
// pipe 1 and no discharge coefficient 100.
constexpr float kFlattestWall = 1000.0f;
constexpr float kLongestShape = 1000.0f;
constexpr float kWidestPipeM = 100.0f;
constexpr float kLargestGrainMm = 1000.0f;
constexpr float kDensestMatter = 23.0f;
constexpr float kLargestStormMm = 1.0e4f;
constexpr float kPipeRoughness = 1.0f;
constexpr float kDischargeCoefficient = 100.0f;
// Shortest length any dimension of a structure has (m) where a value is
// given: a depth or a pipe diameter below a millimetre is no structure.
constexpr float kMillimetreM = 0.001f;
constexpr float kAreaM2 = limits::kEarthLandHa * 1.0e4f;
constexpr float kDepthMm = limits::kOceanDepthM * 1000.0f;

// Where each value of the subbasin's BMP files was read.
std::map<std::string, int, std::less<>>& value_lines() {
  static std::map<std::string, int, std::less<>> lines;
  return lines;
}
// The lines belong to the run whose files gave them (the state reset).
const StateResetHook forget_value_lines([] { value_lines().clear(); });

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
    // A value left blank keeps what it holds; one that is no number ends
    // the run naming its line.
    if (more_ && io::read_list_given(f_, "value", v) == io::ReadResult::End) more_ = false;
  }
  // One value per stage 1..n of subbasin s in `field`; with n of 0 or less a
  // line from which nothing is taken.  A value that is no number ends the
  // run naming its line.
  template <class T>
  void stages(Array2<T>& field, int s, int n) {
    if (!more_) return;
    if (n <= 0) {
      text();
      return;
    }
    io::ReadTarget t[kStageMax];
    for (int k = 1; k <= n; ++k) t[k - 1] = io::target(field(s, k));
    if (io::read_list_given_targets(f_, "stage value", t, n) == io::ReadResult::End) more_ = false;
  }
  // A list of n values read and not kept: a value that is no number ends
  // the run naming its line, as on every line of the file.
  void skip_list(std::string_view item, int n) {
    if (!more_) return;
    if (n <= 0) {
      text();
      return;
    }
    float v[kStageMax] = {};
    io::ReadTarget t[kStageMax];
    for (int k = 0; k < n; ++k) t[k] = io::target(v[k]);
    if (io::read_list_given_targets(f_, item, t, n) == io::ReadResult::End) more_ = false;
  }
  // A single value that must lie in lo..hi when the file gives it.
  void value(std::string_view item, float& v, float lo, float hi) {
    value(v);
    if (!more_) return;
    note(item);
    limits::require_within(f_, f_.line_number(), item, v, lo, hi);
  }
  // A single value whose values at or below 0 take the set-up's default;
  // above `hi` the run ends.
  void value_at_most(std::string_view item, float& v, float hi) {
    value(v);
    if (!more_) return;
    note(item);
    limits::require_at_most(f_, f_.line_number(), item, v, hi);
  }
  // A single value that lies in lo..hi where it is above 0; 0 (and, with
  // `negative_default`, a negative value) takes the set-up's default.
  void value_or_default(std::string_view item, float& v, float lo, float hi,
                        bool negative_default) {
    value(v);
    if (!more_) return;
    note(item);
    if (v > 0.0f) limits::require_within(f_, f_.line_number(), item, v, lo, hi);
    else if (!negative_default) limits::require_not_negative(f_, f_.line_number(), item, v);
  }
  // One value per stage, each of which must lie in lo..hi (with
  // `at_most_only`, only above hi is refused: values below take defaults).
  void stages(std::string_view item, Array2<float>& field, int s, int n, float lo, float hi,
              bool at_most_only = false) {
    const int before = f_.line_number();
    stages(field, s, n);
    if (f_.line_number() == before) return;
    note(item);
    // Each value on the line it stands on: a list may take more than one.
    for (int k = 1; k <= n; ++k) {
      const float v = field(s, k);
      if (at_most_only)
        limits::require_at_most(f_, io::item_line(f_, k - 1), item, v, hi);
      else
        limits::require_within(f_, io::item_line(f_, k - 1), item, v, lo, hi);
    }
  }
  template <class T>
  void stages_noted(std::string_view item, Array2<T>& field, int s, int n) {
    const int before = f_.line_number();
    stages(field, s, n);
    if (f_.line_number() != before) note(item);
  }
  // A count in a single value, refused beyond `room`.
  void count(int& v, std::string_view item, int room, std::string_view what) {
    value(v);
    if (more_) refuse_count(f_, f_.line_number(), item, v, room, what);
    if (more_) note(item);
  }
  io::InFile& file() { return f_; }
  void note(std::string_view item) { value_lines()[std::string(item)] = f_.line_number(); }

 private:
  io::InFile& f_;
  bool more_ = true;
};

}  // namespace

int bmp_value_line(std::string_view item) {
  const auto it = value_lines().find(item);
  return it == value_lines().end() ? 0 : it->second;
}

void forget_bmp_value_lines() { value_lines().clear(); }

bool read_detention_pond_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.value(DTP_ONOFF(s));
  r.value(DTP_IMO(s));
  r.value(DTP_IYR(s));
  r.value_at_most("DTP_EVRSV", DTP_EVRSV(s), limits::kFastestRate);
  r.value(DTP_NUMWEIR(s));
  r.count(DTP_NUMSTAGE(s), "DTP_NUMSTAGE", kStageMax, "stages");
  r.value("DTP_PARM", DTP_PARM(s), 0.0f, limits::kFastestRate);
  r.value("DTP_TOTWRWID", DTP_TOTWRWID(s), 0.0f, limits::kEarthCircumferenceM);
  r.value(DTP_STAGDIS(s));
  r.value(DTP_RELTYPE(s));
  r.value(DTP_INTCEPT(s));
  r.value(DTP_EXPONT(s));
  r.value(DTP_COEF1(s));
  r.value(DTP_COEF2(s));
  r.value(DTP_COEF3(s));
  const int n = DTP_NUMSTAGE(s);
  r.stages(DTP_WEIRTYPE, s, n);
  r.stages_noted("DTP_WEIRDIM", DTP_WEIRDIM, s, n);
  r.stages("DTP_WDRATIO", DTP_WDRATIO, s, n, 0.0f, kLongestShape);
  r.stages("DTP_DEPWEIR", DTP_DEPWEIR, s, n, 0.0f, limits::kOceanDepthM);
  r.stages("DTP_DIAWEIR", DTP_DIAWEIR, s, n, 0.0f, limits::kOceanDepthM);
  r.stages("DTP_ADDON", DTP_ADDON, s, n, 0.0f, limits::kOceanDepthM);
  r.stages("DTP_FLOWRATE", DTP_FLOWRATE, s, n, 0.0f, limits::kEarthWaterM3, true);
  r.stages("DTP_CDIS", DTP_CDIS, s, n, 0.0f, kDischargeCoefficient);
  r.stages(DTP_RETPERD, s, n);
  r.stages("DTP_PCPRET", DTP_PCPRET, s, n, 0.0f, kLargestStormMm, true);
  return r.more();
}

bool read_wet_pond_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.value(WTP_ONOFF(s));
  r.value(WTP_IMO(s));
  r.value(WTP_IYR(s));
  r.value_at_most("WTP_K", WTP_K(s), limits::kFastestRate);
  r.value(WTP_EVRSV(s));
  // The settling formula divides by the factor: 0 gives no settling by it,
  // and a factor given is at least a hundredth (about one fully mixed
  // basin for 1; a pond settling as a hundredth of that settles nothing).
  r.value_or_default("WTP_HYDEFF", WTP_HYDEFF(s), 0.01f, limits::kFastestRate, false);
  r.value("WTP_DP", WTP_DP(s), 0.0f, kLargestGrainMm);
  r.value("WTP_QI", WTP_QI(s), 0.0f, limits::kEarthWaterM3);
  r.value("WTP_SEDI", WTP_SEDI(s), 0.0f, limits::kPureConcentration);
  r.value("WTP_SEDE", WTP_SEDE(s), 0.0f, limits::kPureConcentration);
  r.value(WTP_DIM(s));
  r.value("WTP_PVOL", WTP_PVOL(s), 0.0f, limits::kEarthWaterM3);
  r.value_or_default("WTP_PDEPTH", WTP_PDEPTH(s), kMillimetreM, limits::kOceanDepthM, false);
  r.value_at_most("WTP_SDSLOPE", WTP_SDSLOPE(s), kFlattestWall);
  r.value_at_most("WTP_LENWDTH", WTP_LENWDTH(s), kLongestShape);
  r.value(WTP_STAGDIS(s));
  r.value(WTP_SDTYPE(s));
  r.value(WTP_SDINTC(s));
  r.value(WTP_SDEXP(s));
  r.value(WTP_SDC1(s));
  r.value(WTP_SDC2(s));
  r.value(WTP_SDC3(s));
  r.value("WTP_EXTDEPTH", WTP_EXTDEPTH(s), 0.0f, limits::kOceanDepthM);
  r.value_or_default("WTP_PDIA", WTP_PDIA(s), kMillimetreM, kWidestPipeM, true);
  r.value_at_most("WTP_PLEN", WTP_PLEN(s), limits::kEarthCircumferenceM);
  r.value_at_most("WTP_PMANN", WTP_PMANN(s), kPipeRoughness);
  r.value_at_most("WTP_PLOSS", WTP_PLOSS(s), limits::kFastestRate);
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
  r.stages("RI_FR", RI_FR, s, n, 0.0f, 1.0f);
  r.stages(RI_DIM, s, n);
  r.stages(RI_IM, s, n);
  r.stages(RI_IY, s, n);
  r.stages("RI_SA", RI_SA, s, n, 0.0f, kAreaM2);
  r.stages("RI_VOL", RI_VOL, s, n, 0.0f, limits::kEarthWaterM3);
  r.stages("RI_QI", RI_QI, s, n, 0.0f, limits::kEarthWaterM3);
  r.stages("RI_K", RI_K, s, n, 0.0f, limits::kFastestRate, true);
  r.stages("RI_DD", RI_DD, s, n, 0.0f, limits::kFastestRate, true);
  r.stages("RI_EVRSV", RI_EVRSV, s, n, 0.0f, limits::kFastestRate, true);
  return r.more();
}

bool read_sed_fil_file(io::InFile& f) {
  const int s = DAY_OF_YEAR;
  BmpReader r(f);
  r.text();  // title
  r.count(NUM_SF(s), "NUM_SF", kStageMax, "sedimentation-filtration units");
  r.text();  // heading
  const int n = NUM_SF(s);
  r.stages("SF_FR", SF_FR, s, n, 0.0f, 1.0f);
  r.stages(SF_TYP, s, n);
  r.stages(SF_DIM, s, n);
  r.stages(SF_PTP, s, n);
  r.stages(SF_IM, s, n);
  r.stages(SF_IY, s, n);
  r.stages("SP_SA", SP_SA, s, n, 0.0f, kAreaM2, true);
  r.stages("SP_PVOL", SP_PVOL, s, n, 0.0f, limits::kEarthWaterM3);
  r.stages(SP_QFG, s, n);
  r.stages("SP_PD", SP_PD, s, n, 0.0f, kWidestPipeM * 1000.0f, true);
  r.stages("SP_QI", SP_QI, s, n, 0.0f, limits::kEarthWaterM3);
  r.stages("SP_BPW", SP_BPW, s, n, 0.0f, limits::kEarthCircumferenceM);
  r.stages("SP_K", SP_K, s, n, 0.0f, limits::kFastestRate);
  r.skip_list("value read and not kept (line 17)", n);
  r.stages("SP_SEDI", SP_SEDI, s, n, 0.0f, limits::kPureConcentration);
  r.stages("SP_SEDE", SP_SEDE, s, n, 0.0f, limits::kPureConcentration);
  r.stages("FT_SA", FT_SA, s, n, 0.0f, kAreaM2, true);
  r.stages("FT_FSA", FT_FSA, s, n, 0.0f, 1.0f);
  r.stages(FT_QFG, s, n);
  r.stages("FT_PD", FT_PD, s, n, 0.0f, kWidestPipeM * 1000.0f, true);
  r.stages("FT_DEP", FT_DEP, s, n, 0.0f, kDepthMm, true);
  r.skip_list("value read and not kept (line 25)", n);
  r.stages("FT_K", FT_K, s, n, 0.0f, limits::kFastestRate, true);
  r.stages("FT_DP", FT_DP, s, n, 0.0f, kLargestGrainMm, true);
  r.stages("FT_DC", FT_DC, s, n, 0.0f, kLargestGrainMm, true);
  r.stages("FT_H", FT_H, s, n, 0.0f, kDepthMm, true);
  r.stages("FT_POR", FT_POR, s, n, 0.0f, 1.0f, true);
  r.stages("TSS_DEN", TSS_DEN, s, n, 0.0f, kDensestMatter, true);
  r.stages("FT_ALP", FT_ALP, s, n, 0.0f, 1.0f, true);
  return r.more();
}

}  // namespace okav
