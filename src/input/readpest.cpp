// Pesticide database: one fixed-column line per pesticide, no heading.
//
//   columns  1-3  id              4-20  name (PNAME)
//           21-30 SKOC (f10.1)   31-35 wash-off fraction PST_WOF (f5.2)
//           36-43 foliar half-life HLIFE_F, days (f8.1)
//           44-51 soil half-life HLIFE_S, days (f8.1)
//           52-56 application efficiency AP_EF (f5.2)
//           57-67 solubility PST_WSOL, mg/L (f11.3)
//
// Each entry also gets the fractions left after one day on the foliage and in
// the soil, and the routed pesticide's solubility is kept in mg/m3.
#include <cmath>

#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Fraction left after one day for a half-life in days; 0 for a half-life that
// is not above 0.  The constant is 0.693 as the decay has always used.  Below
// 1e-30 days exp() would give 0 anyway: the quotient is not formed there, so
// that it cannot overflow.
float one_day_decay(float half_life) {
  if (!(half_life > 0.0f)) return 0.0f;
  if (half_life < 1.0e-30f) return 0.0f;
  return std::exp(-0.693f / half_life);
}
}  // namespace

void READPEST() {
  io::InFile& f = io::PEST_DB_FILE;
  dbrec::require_open(f, "pesticide database", 51);
  start_database_table(Database::pesticide, dbrec::file_label(f, "pesticide database"),
                       PNAME.size());
  std::string line;
  bool ended = false;
  while (f.next_line(line)) {
    int id = 0;
    Text<17> name;
    float skoc = 0.0f, wof = 0.0f, hlf = 0.0f, hls = 0.0f, apef = 0.0f, wsol = 0.0f;
    dbrec::FixedFields r;
    r.set_line(line, f.name(), f.line_number());
    r.integer("ID", 1, 3, id);
    if (id == 0) {
      r.refuse_spills();  // an id moved out of its columns is no end of the table
      note_database_end(Database::pesticide, f.line_number(), line, false);
      ended = true;
      break;
    }
    r.text(4, 17, name);
    r.real("SKOC", 21, 10, 1, skoc);
    r.real("PST_WOF", 31, 5, 2, wof);
    r.real("HLIFE_F", 36, 8, 1, hlf);
    r.real("HLIFE_S", 44, 8, 1, hls);
    r.real("AP_EF", 52, 5, 2, apef);
    r.real("PST_WSOL", 57, 11, 3, wsol);
    r.refuse_spills();
    dbrec::check_id(f, "pesticide database", id, "PNAME", PNAME.size(), PEST_DB_MAX);
    // Fractions of the applied and the foliar pesticide.
    limits::require_within(f, f.line_number(), "PST_WOF", wof, 0.0f, 1.0f);
    limits::require_within(f, f.line_number(), "AP_EF", apef, 0.0f, 1.0f);
    // No substance dissolves beyond its own mass in the water.
    limits::require_within(f, f.line_number(), "PST_WSOL", wsol, 0.0f, limits::kPureConcentration);
    // A sorption coefficient is a ratio of concentrations: never negative.
    // A sorption coefficient is a ratio of concentrations: never negative,
    // and no chemical holds 1e10 times more on the soil's carbon than in
    // the water.
    limits::require_within(f, f.line_number(), "SKOC", skoc, 0.0f, 1.0e10f);
    PNAME(id) = name;
    note_database_entry(Database::pesticide, id, f.line_number());
    SKOC(id) = skoc;
    PST_WOF(id) = wof;
    HLIFE_F(id) = hlf;
    HLIFE_S(id) = hls;
    AP_EF(id) = apef;
    PST_WSOL(id) = wsol;
    DECAY_F(id) = one_day_decay(HLIFE_F(id));
    DECAY_S(id) = one_day_decay(HLIFE_S(id));
    if (id == ROUTED_PEST) {
      limits::require_product(f, "PST_WSOL", PST_WSOL(id), 1000.0f,
                              "the solubility of the routed pesticide in mg/m3");
      ROUTED_PEST_SOLUBILITY = PST_WSOL(id) * 1000.0f;
    }
  }
  if (!ended) note_database_end(Database::pesticide, f.line_number(), {}, true);
  f.close();
  require_routed_pesticide_read();
}

}  // namespace okav
