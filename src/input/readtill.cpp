// Tillage database: one fixed-column line per implement, no heading.
//
//   columns  1-4  id            8-15  name (TILLNM)
//           24-31 mixing efficiency EFFMIX (f8.3)
//           40-47 mixing depth DEPTIL, mm (f8.3)
//           56-63 random roughness RANRNS (f8.3)
//
// Reading ends at the end of the file or at a line whose id is 0 or blank (a
// blank line, or letters in the id columns).  Values are stored as
// read; a mixing efficiency outside 0..1 is refused.
#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READTILL() {
  io::InFile& f = io::TILL_DB_FILE;
  dbrec::require_open(f, "tillage database", 50);
  start_database_table(Database::tillage, dbrec::file_label(f, "tillage database"), TILLNM.size());
  std::string line;
  bool ended = false;
  while (f.next_line(line)) {
    int id = 0;
    Text<8> name;
    float effmix = 0.0f, deptil = 0.0f, ranrns = 0.0f;
    dbrec::FixedFields r;
    r.set_line(line, f.name(), f.line_number());
    r.integer("ID", 1, 4, id);
    if (id == 0) {
      r.refuse_spills();  // an id moved out of its columns is no end of the table
      note_database_end(Database::tillage, f.line_number(), line, false);
      ended = true;
      break;
    }
    r.text(8, 8, name);
    r.real("EFFMIX", 24, 8, 3, effmix);
    r.real("DEPTIL", 40, 8, 3, deptil);
    r.real("RANRNS", 56, 8, 3, ranrns);
    r.refuse_spills();
    dbrec::check_id(f, "tillage database", id, "TILLNM", TILLNM.size(), TILL_DB_MAX);
    // The fraction of the residue and nutrients the implement mixes.
    limits::require_within(f, f.line_number(), "EFFMIX", effmix, 0.0f, 1.0f);
    TILLNM(id) = name;
    note_database_entry(Database::tillage, id, f.line_number());
    EFFMIX(id) = effmix;
    DEPTIL(id) = deptil;
    RANRNS(id) = ranrns;
  }
  if (!ended) note_database_end(Database::tillage, f.line_number(), {}, true);
  f.close();
}

}  // namespace okav
