// Fertiliser database: one fixed-column line per fertiliser or manure, no
// heading.
//
//   columns  1-4  id            6-13  name (FERTNM)
//           14-21 FMINN  22-29 FMINP  30-37 FORGN  38-45 FORGP  46-53 FNH3N
//                 (fractions, f8.3)
//           54-61 persistent bacteria BACTPDB (f8.3)
//           62-72 less persistent bacteria BACTLPDB (f11.0)
//           73-83 bacteria partition coefficient BACTKDDB (f11.0)
//
// Reading ends at the end of the file or at a line whose id is 0, blank or not
// a number.  Values are stored as read;
// mass fractions and the partition coefficient outside 0..1, and bacteria
// beyond what a mass of bacteria themselves holds, are refused.
#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READFERT() {
  io::InFile& f = io::FERT_DB_FILE;
  dbrec::require_open(f, "fertiliser database", 52);
  start_database_table(Database::fertiliser, dbrec::file_label(f, "fertiliser database"),
                       FERTNM.size());
  std::string line;
  bool ended = false;
  while (f.next_line(line)) {
    int id = 0;
    Text<8> name;
    float v[8] = {};
    dbrec::FixedFields r;
    r.set_line(line, f.name(), f.line_number());
    r.integer("ID", 1, 4, id);
    if (id == 0) {
      r.refuse_spills();  // an id moved out of its columns is no end of the table
      note_database_end(Database::fertiliser, f.line_number(), line, false);
      ended = true;
      break;
    }
    r.text(6, 8, name);
    static const char* const kItems[] = {"FMINN", "FMINP", "FORGN", "FORGP", "FNH3N",
                                         "BACTPDB", "BACTLPDB", "BACTKDDB"};
    for (int k = 0; k < 6; ++k) r.real(kItems[k], 14 + 8 * k, 8, 3, v[k]);
    r.real(kItems[6], 62, 11, 0, v[6]);
    r.real(kItems[7], 73, 11, 0, v[7]);
    r.refuse_spills();
    dbrec::check_id(f, "fertiliser database", id, "FERTNM", FERTNM.size(), FERT_DB_MAX);
    for (int k : {0, 1, 2, 3, 4, 7})
      limits::require_within(f, f.line_number(), kItems[k], v[k], 0.0f, 1.0f);
    for (int k : {5, 6})
      limits::require_within(f, f.line_number(), kItems[k], v[k], 0.0f, limits::kBacteriaPerKg);
    FERTNM(id) = name;
    note_database_entry(Database::fertiliser, id, f.line_number());
    FMINN(id) = v[0];
    FMINP(id) = v[1];
    FORGN(id) = v[2];
    FORGP(id) = v[3];
    FNH3N(id) = v[4];
    BACTPDB(id) = v[5];
    BACTLPDB(id) = v[6];
    BACTKDDB(id) = v[7];
  }
  if (!ended) note_database_end(Database::fertiliser, f.line_number(), {}, true);
  f.close();
}

}  // namespace okav
