// Pond and wetland file of the subbasin being read: one pond and one wetland
// whose sizes (those of the subbasin's whole water body, in input units)
// every HRU of the subbasin receives, and the names of the subbasin's four
// urban BMP files.
//
// The file holds 57 records read in order: title lines, values in free
// format (the first value of the next non-blank line, the rest of the line
// being description), the particle-diameter line, headings and names in
// their first 13 columns.  The file may end anywhere: the values not reached
// keep 0 and the defaults below still apply.  A value that cannot be read as
// a number ends the run naming its line.  The subbasin reader opens the file
// in io::PND_FILE (a blank name leaves the unit closed, which reads as an
// empty file); this reader closes it.
//
// The concentrations of the initial nutrients stay concentrations (mg/L)
// here: the HRU start-up turns them into masses from each HRU's own initial
// volume.
#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"
#include "io/units.hpp"
#include "io/run_files.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Particle diameter (micrometres) of a pond whose file gives none usable.
constexpr float kDefaultDiameter = 10.0f;

// Fastest settling velocity (m/year).
constexpr float kSettlingYear = limits::kFastestRate * 365.0f;
// The least surface of a pond or wetland given: a square metre (ha).
constexpr float kLeastSurfaceHa = limits::kSmallestAreaKm2 * 100.0f;

// Settling velocity (m/day) of particles of diameter d (micrometres).
float settling_velocity(float d) {
  const float mm = d / 1000.0f;
  return 9864.0f * (mm * mm);
}

// The subbasin's pond and wetland as read: one value per item.
struct PondFile {
  float pnd_fr = 0, pnd_psa = 0, pnd_pvol = 0, pnd_esa = 0, pnd_evol = 0, pnd_vol = 0;
  float pnd_sed = 0, pnd_nsed = 0, pnd_k = 0;
  int iflod1 = 0, iflod2 = 0, ndtarg = 0;
  float psetlp[2] = {0, 0}, nsetlp[2] = {0, 0};
  float chlap = 0, seccip = 0;
  float pnd_no3 = 0, pnd_solp = 0, pnd_orgn = 0, pnd_orgp = 0;
  int ipnd1 = 0, ipnd2 = 0;
  float wet_fr = 0, wet_nsa = 0, wet_nvol = 0, wet_mxsa = 0, wet_mxvol = 0, wet_vol = 0;
  float wet_sed = 0, wet_nsed = 0, wet_k = 0;
  float psetlw[2] = {0, 0}, nsetlw[2] = {0, 0};
  float chlaw = 0, secciw = 0;
  float wet_no3 = 0, wet_solp = 0, wet_orgn = 0, wet_orgp = 0;
  float evpnd = 0, evwet = 0;
  float velsetlp = 0;
};

// Reads the records in order until the file ends; after the end every
// further read does nothing.
class PondReader {
 public:
  explicit PondReader(io::InFile& f) : f_(f) {}
  bool more() const { return more_; }
  int line() const { return f_.line_number(); }

  void text() {
    if (more_ && !f_.next_line()) more_ = false;
  }
  template <class T>
  void value(T& v) {
    value("value", v);
  }
  // A value left blank keeps what it holds; one that is no number (or a
  // whole number written with a point) ends the run naming its line and
  // `item`.
  template <class T>
  void value(std::string_view item, T& v) {
    if (more_ && io::read_list_given(f_, item, v) == io::ReadResult::End) more_ = false;
  }
  // A heading: one free-format word of the next non-blank line, not used.
  void heading() {
    std::string word;
    value(word);
  }
  // A file name in the first 13 columns of the next line.
  void name(Text<13>& n) {
    text();
    if (!more_) return;
    refuse_name_past_field(f_.name(), f_.line_number(), "file name", f_.current(), 1);
    n = std::string_view(f_.current()).substr(0, 13);
  }
  // The particle-diameter line: blank, a value left blank before the
  // description or "Inputs used in" gives no diameter;
  // otherwise its first value is the diameter, and one that is no number (a
  // word, nan, inf) ends the run naming the line.
  void diameter(float& d) {
    text();
    if (!more_) return;
    std::string_view l = std::string_view(f_.current()).substr(0, 80);
    const std::size_t last = l.find_last_not_of(" \t\r");
    l = last == std::string_view::npos ? std::string_view() : l.substr(0, last + 1);
    // A value left blank before the line's description keeps the default,
    // as on every optional line of the file.
    if (l.empty() || l == "Inputs used in" || l[l.find_first_not_of(" \t")] == '|') return;
    float read = d;
    io::ReadTarget t[] = {io::target(read)};
    static const char* const names[] = {"particle diameter"};
    if (io::read_list_record_targets(f_.name(), line(), f_.current(), names, t, 1) ==
        io::ReadResult::Ok) {
      limits::require_real_range_at(f_, line(), "particle diameter",
                                    9864.0 * (static_cast<double>(read) / 1000.0) *
                                        (static_cast<double>(read) / 1000.0),
                                    "the settling velocity of the pond sediment");
      d = read;
    }
  }
  // A value that, when the file gives it, must lie in lo..hi.
  void limited(std::string_view item, float& v, float lo, float hi) {
    value(item, v);
    if (more_) limits::require_within(f_, line(), item, v, lo, hi);
  }
  // A value whose values at or below 0 take a default; above hi the run ends.
  void at_most(std::string_view item, float& v, float hi) {
    value(item, v);
    if (more_) limits::require_at_most(f_, line(), item, v, hi);
  }
  // The pond's surface at its principal spillway (`psa`, ha, read on line
  // `psa_line`) lies within its surface at the emergency spillway where
  // that is given, and neither is larger than the subbasin the pond lies
  // in (where its area is known): a larger one would take more water than
  // the subbasin has.
  void check_pond_areas(float psa, int psa_line, float esa, int esa_line) const {
    refuse_beyond_subbasin("pond", "PND_PSA", psa_line, psa);
    refuse_beyond_subbasin("pond", "PND_ESA", esa_line, esa);
    if (psa_line == 0 || esa_line == 0 || !(esa > 0.0f) || psa <= esa) return;
    fatal_input(f_.name(), psa_line, "PND_PSA",
                "the pond surface at the principal spillway, " +
                    limits::value_shown(f_, psa_line, psa) +
                    " ha, is larger than the surface at the emergency spillway, " +
                    limits::value_shown(f_, esa_line, esa) + " ha (line " +
                    std::to_string(esa_line) + ")");
  }
  // The surface `a` (ha) of the subbasin's pond or wetland (`body`), read
  // on `line` (0: not given), is no larger than the subbasin it lies in
  // (where its area is known).
  void refuse_beyond_subbasin(const char* body, const char* item, int line, float a) const {
    const float sub_ha = SUB_KM(DAY_OF_YEAR) * 100.0f;
    if (line == 0 || !(sub_ha > 0.0f) || a <= sub_ha) return;
    fatal_input(f_.name(), line, item,
                std::string("the ") + body + " surface of " + limits::value_shown(f_, line, a) +
                    " ha is larger than its subbasin of " + limits::value_text(sub_ha) + " ha");
  }
  io::InFile& file() { return f_; }
  // A share of the HRU area: outside 0..1 ends the run.
  void share(std::string_view item, float& v) {
    value(item, v);
    if (more_) limits::require_within(f_, line(), item, v, 0.0f, 1.0f);
  }

 private:
  io::InFile& f_;
  bool more_ = true;
};

void read_records(PondReader& r, PondFile& p) {
  r.text();  // title
  r.text();  // heading of the pond section
  r.share("PND_FR", p.pnd_fr);
  // Areas, volumes, concentrations, conductivities and settling rates are
  // never negative (a negative conductivity would create water) and never
  // beyond the Earth's land and water; the coefficients at or below 0 take
  // their defaults.
  r.limited("PND_PSA", p.pnd_psa, 0.0f, limits::kEarthLandHa);
  const int psa_line = r.more() ? r.line() : 0;
  r.limited("PND_PVOL", p.pnd_pvol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("PND_ESA", p.pnd_esa, 0.0f, limits::kEarthLandHa);
  const int esa_line = r.more() ? r.line() : 0;
  // A surface given is at least a square metre (1e-4 ha), below which the
  // area-volume curve fitted through it, and the depth of the water over
  // it, leave the range of reals (0 keeps its meaning: a surface derived
  // from the volume).
  if (p.pnd_psa > 0.0f)
    limits::require_within(r.file(), psa_line, "PND_PSA", p.pnd_psa, kLeastSurfaceHa,
                           limits::kEarthLandHa);
  if (p.pnd_esa > 0.0f)
    limits::require_within(r.file(), esa_line, "PND_ESA", p.pnd_esa, kLeastSurfaceHa,
                           limits::kEarthLandHa);
  // Without a share of the HRUs draining to it the pond is off and its
  // sizes are not used.
  if (p.pnd_fr > 0.0f) r.check_pond_areas(p.pnd_psa, psa_line, p.pnd_esa, esa_line);
  r.limited("PND_EVOL", p.pnd_evol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("PND_VOL", p.pnd_vol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("PND_SED", p.pnd_sed, 0.0f, limits::kPureConcentration);
  r.limited("PND_NSED", p.pnd_nsed, 0.0f, limits::kPureConcentration);
  r.limited("PND_K", p.pnd_k, 0.0f, limits::kFastestRate);
  r.value("IFLOD1", p.iflod1);
  r.value("IFLOD2", p.iflod2);
  r.value("NDTARG", p.ndtarg);
  r.limited("PSETLP1", p.psetlp[0], 0.0f, kSettlingYear);
  r.limited("PSETLP2", p.psetlp[1], 0.0f, kSettlingYear);
  r.limited("NSETLP1", p.nsetlp[0], 0.0f, kSettlingYear);
  r.limited("NSETLP2", p.nsetlp[1], 0.0f, kSettlingYear);
  r.at_most("CHLAP", p.chlap, limits::kFastestRate);
  r.at_most("SECCIP", p.seccip, limits::kFastestRate);
  r.limited("PND_NO3", p.pnd_no3, 0.0f, limits::kPureConcentration);
  r.limited("PND_SOLP", p.pnd_solp, 0.0f, limits::kPureConcentration);
  r.limited("PND_ORGN", p.pnd_orgn, 0.0f, limits::kPureConcentration);
  r.limited("PND_ORGP", p.pnd_orgp, 0.0f, limits::kPureConcentration);
  float d = kDefaultDiameter;
  r.diameter(d);
  p.velsetlp = settling_velocity(d);
  r.value("IPND1", p.ipnd1);
  r.value("IPND2", p.ipnd2);
  r.text();  // heading of the wetland section
  r.share("WET_FR", p.wet_fr);
  r.limited("WET_NSA", p.wet_nsa, 0.0f, limits::kEarthLandHa);
  const int nsa_line = r.more() ? r.line() : 0;
  r.limited("WET_NVOL", p.wet_nvol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("WET_MXSA", p.wet_mxsa, 0.0f, limits::kEarthLandHa);
  const int mxsa_line = r.more() ? r.line() : 0;
  // As a pond's, a wetland's surfaces given are at least a square metre.
  if (p.wet_nsa > 0.0f)
    limits::require_within(r.file(), nsa_line, "WET_NSA", p.wet_nsa, kLeastSurfaceHa,
                           limits::kEarthLandHa);
  if (p.wet_mxsa > 0.0f)
    limits::require_within(r.file(), mxsa_line, "WET_MXSA", p.wet_mxsa, kLeastSurfaceHa,
                           limits::kEarthLandHa);
  // As a pond's, a wetland's surfaces lie within its subbasin: a larger
  // one would take more water than the subbasin has.
  if (p.wet_fr > 0.0f) {
    r.refuse_beyond_subbasin("wetland", "WET_NSA", nsa_line, p.wet_nsa);
    r.refuse_beyond_subbasin("wetland", "WET_MXSA", mxsa_line, p.wet_mxsa);
  }
  r.limited("WET_MXVOL", p.wet_mxvol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("WET_VOL", p.wet_vol, 0.0f, limits::kEarthWater1e4M3);
  r.limited("WET_SED", p.wet_sed, 0.0f, limits::kPureConcentration);
  r.limited("WET_NSED", p.wet_nsed, 0.0f, limits::kPureConcentration);
  r.limited("WET_K", p.wet_k, 0.0f, limits::kFastestRate);
  r.limited("PSETLW1", p.psetlw[0], 0.0f, kSettlingYear);
  r.limited("PSETLW2", p.psetlw[1], 0.0f, kSettlingYear);
  r.limited("NSETLW1", p.nsetlw[0], 0.0f, kSettlingYear);
  r.limited("NSETLW2", p.nsetlw[1], 0.0f, kSettlingYear);
  r.at_most("CHLAW", p.chlaw, limits::kFastestRate);
  r.at_most("SECCIW", p.secciw, limits::kFastestRate);
  r.limited("WET_NO3", p.wet_no3, 0.0f, limits::kPureConcentration);
  r.limited("WET_SOLP", p.wet_solp, 0.0f, limits::kPureConcentration);
  r.limited("WET_ORGN", p.wet_orgn, 0.0f, limits::kPureConcentration);
  r.limited("WET_ORGP", p.wet_orgp, 0.0f, limits::kPureConcentration);
  r.at_most("EVPND", p.evpnd, limits::kFastestRate);
  r.at_most("EVWET", p.evwet, limits::kFastestRate);
}

void apply_defaults(PondFile& p) {
  if (RUN_VARIANT_OPTION == 2) p.wet_fr = 0.0f;
  if (p.ndtarg <= 0) p.ndtarg = 15;
  // An initial volume is capped only by a bounding volume that is given: a
  // pond sized by its emergency volume alone keeps its initial water.
  if (p.pnd_pvol > 0.0f && p.pnd_vol > p.pnd_pvol) p.pnd_vol = p.pnd_pvol;
  if (p.wet_nvol > 0.0f && p.wet_vol > p.wet_nvol) p.wet_vol = 0.95f * p.wet_nvol;
  for (float* c : {&p.chlap, &p.chlaw, &p.seccip, &p.secciw})
    if (*c <= 0.0f) *c = 1.0f;
  for (float* e : {&p.evpnd, &p.evwet})
    if (*e <= 0.0f) *e = 0.6f;
  for (int k = 0; k < 2; ++k) {
    p.psetlp[k] /= 365.0f;
    p.nsetlp[k] /= 365.0f;
    p.psetlw[k] /= 365.0f;
    p.nsetlw[k] /= 365.0f;
  }
}

void store_in_hru(const PondFile& p, int j) {
  PND_FR(j) = p.pnd_fr;
  PND_PSA(j) = p.pnd_psa;
  PND_PVOL(j) = p.pnd_pvol;
  PND_ESA(j) = p.pnd_esa;
  PND_EVOL(j) = p.pnd_evol;
  PND_VOL(j) = p.pnd_vol;
  PND_SED(j) = p.pnd_sed;
  PND_NSED(j) = p.pnd_nsed;
  PND_K(j) = p.pnd_k;
  IFLOD1(j) = p.iflod1;
  IFLOD2(j) = p.iflod2;
  NDTARG(j) = p.ndtarg;
  for (int k = 1; k <= 2; ++k) {
    PSETLP(k, j) = p.psetlp[k - 1];
    NSETLP(k, j) = p.nsetlp[k - 1];
    PSETLW(k, j) = p.psetlw[k - 1];
    NSETLW(k, j) = p.nsetlw[k - 1];
  }
  CHLAP(j) = p.chlap;
  SECCIP(j) = p.seccip;
  PND_NO3(j) = p.pnd_no3;
  PND_SOLP(j) = p.pnd_solp;
  PND_ORGN(j) = p.pnd_orgn;
  PND_ORGP(j) = p.pnd_orgp;
  VELSETLP(j) = p.velsetlp;
  IPND1(j) = p.ipnd1;
  IPND2(j) = p.ipnd2;
  WET_FR(j) = p.wet_fr;
  WET_NSA(j) = p.wet_nsa;
  WET_NVOL(j) = p.wet_nvol;
  WET_MXSA(j) = p.wet_mxsa;
  WET_MXVOL(j) = p.wet_mxvol;
  WET_VOL(j) = p.wet_vol;
  WET_SED(j) = p.wet_sed;
  WET_NSED(j) = p.wet_nsed;
  WET_K(j) = p.wet_k;
  CHLAW(j) = p.chlaw;
  SECCIW(j) = p.secciw;
  WET_NO3(j) = p.wet_no3;
  WET_SOLP(j) = p.wet_solp;
  WET_ORGN(j) = p.wet_orgn;
  WET_ORGP(j) = p.wet_orgp;
  EVPND(j) = p.evpnd;
  EVWET(j) = p.evwet;
}

}  // namespace

void READPND() {
  io::InFile& f = io::PND_FILE;
  const std::string pond_file = f.name();
  PondReader r(f);
  PondFile p;
  read_records(r, p);

  // The names of the urban BMP files, each after its heading.
  Text<13>* names[] = {&DTP_FILE_NAME, &WTP_FILE_NAME, &RI_FILE_NAME, &SF_FILE_NAME};
  int name_line[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    *names[k] = "";
    r.heading();
    r.name(*names[k]);
    name_line[k] = r.more() ? r.line() : 0;
  }
  f.close();

  // With sub-daily routing the BMP files named are read in order; a name
  // given whose file cannot be opened ends the run naming the pond file and
  // its line. A name the file ended before is not read, and a BMP file that
  // ends early ends the chain: the files after it are not read.
  forget_bmp_value_lines();
  if (TIME_STEP_OPTION > 2) {
    for (int k = 0; k < 4; ++k) {
      if (name_line[k] == 0) break;
      if (names[k]->blank()) continue;
      io::InFile bmp;
      io::refuse_output_as_input(pond_file, name_line[k], "urban BMP file", names[k]->str());
      if (!bmp.open(names[k]->str()))
        fatal_input(pond_file, name_line[k], names[k]->trimmed(),
                    "the urban BMP file named here cannot be opened");
      bool more = true;
      if (k == 0) more = read_detention_pond_file(bmp);
      if (k == 1) more = read_wet_pond_file(bmp);
      if (k == 2) more = read_retention_irrigation_file(bmp);
      if (k == 3) more = read_sed_fil_file(bmp);
      bmp.close();
      if (!more) break;
    }
  }

  // The sub-daily days clear the loads the draining HRUs hand to the units
  // only in a watershed that has some.
  if (NUM_SF(DAY_OF_YEAR) > 0 || NUM_RI(DAY_OF_YEAR) > 0) ++URBAN_UNIT_SUBBASINS;
  apply_defaults(p);
  for (int j = HRU_COUNT + 1; j <= HRU_COUNT + HRUTOT(DAY_OF_YEAR); ++j) store_in_hru(p, j);
  if (TIME_STEP_OPTION == 3) BMPINIT();
}

}  // namespace okav
