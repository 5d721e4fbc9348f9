// Urban land-type database: two fixed-column lines per land type, no heading.
//
//   line 1: columns 1-3 id, 5-8 code (URBNAME), 9-64 description,
//           65-72 impervious fraction FIMP, 73-80 directly connected
//           impervious fraction FCIMP (f8.3)
//   line 2: columns 5-60 seven f8.3 fields CURBDEN, URBCOEF, DIRTMX, THALF,
//           TNCONC, TPCONC, TNO3CONC; 61-66 impervious curve number URBCN2 (f6.1)
//
// A field that is not a number ends the reading of its entry (the fields
// after it stay 0 before the defaults); both lines are always taken, so the
// next entry starts where the file's layout puts it.  A second line that is
// the first line of another entry (an id in columns 1-3, no number from
// column 5) is refused: the entry lacks its second line, and so are values
// no town has (a kerb density, a build-up or a concentration beyond the
// physical bounds below; a directly connected impervious fraction above the
// impervious fraction).
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/urban_types.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The second line of an entry holds numbers from column 5 and nothing in
// columns 1-4.  One with an id in columns 1-3 and no number in columns 5-12
// is the first line of the next entry: the entry's own second line is
// missing, and every entry after it would be read a line out of step.
void refuse_first_line_as_second(const io::InFile& f, const std::string& line2, int id) {
  int next_id = 0;
  float first = 0.0f;
  dbrec::FixedFields id_field, number_field;
  id_field.set_line(line2);
  id_field.integer(1, 3, next_id);
  number_field.set_line(line2);
  number_field.real(5, 8, 3, first);
  if (!id_field.ok() || next_id == 0 || number_field.ok()) return;
  fatal_input(f.name(), f.line_number(), "second line of urban type " + std::to_string(id),
              "the line holds an id and a code as the first line of an entry does: the second "
              "line of the entry of line " +
                  std::to_string(f.line_number() - 1) + " is missing");
}

}  // namespace

bool urban_type_given(int u) { return database_entry_given(Database::urban, u); }

void READURBAN() {
  io::InFile& f = io::URBAN_DB_FILE;
  dbrec::require_open(f, "urban database", 53);
  start_database_table(Database::urban, dbrec::file_label(f, "urban database"), URBNAME.size());
  std::string line1, line2;
  for (;;) {
    if (!f.next_line(line1) || !f.next_line(line2)) {  // incomplete entry: not stored
      note_database_end(Database::urban, f.line_number(), {}, true);
      break;
    }
    int id = 0;
    Text<4> code;
    float v[10] = {};  // FIMP FCIMP CURBDEN URBCOEF DIRTMX THALF TNCONC TPCONC TNO3CONC URBCN2
    dbrec::FixedFields r;
    r.set_line(line1, f.name(), f.line_number() - 1);
    r.integer("ID", 1, 3, id);
    if (id == 0) {
      r.refuse_spills();  // an id moved out of its columns is no end of the table
      note_database_end(Database::urban, f.line_number() - 1, line1, false);
      break;
    }
    r.text(5, 4, code);
    static const char* const kItems[10] = {"FIMP",   "FCIMP",  "CURBDEN", "URBCOEF",
                                           "DIRTMX", "THALF",  "TNCONC",  "TPCONC",
                                           "TNO3CONC", "URBCN2"};
    r.real(kItems[0], 65, 8, 3, v[0]);
    r.real(kItems[1], 73, 8, 3, v[1]);
    refuse_first_line_as_second(f, line2, id);
    r.set_line(line2, f.name(), f.line_number());
    for (int k = 0; k < 7; ++k) r.real(kItems[2 + k], 5 + 8 * k, 8, 3, v[2 + k]);
    r.real(kItems[9], 61, 6, 1, v[9]);
    r.refuse_spills();
    dbrec::check_id(f, "urban database", id, "URBNAME", URBNAME.size(), URBAN_DB_MAX,
                    f.line_number() - 1);
    // Kerbs a decimetre apart over the whole hectare make 100 km/ha; a tonne
    // of solids on each metre of kerb is 1e6 kg/km; the constituents of the
    // solids are at most the solids themselves (1e6 mg/kg).
    limits::require_within(f, f.line_number(), "CURBDEN", v[2], 0.0f, 100.0f);
    limits::require_at_most(f, f.line_number(), "DIRTMX", v[4], 1.0e6f);
    // The wash-off coefficient (per mm of runoff rate) takes the solids off
    // faster the larger it is; a negative one would make the wash-off grow
    // without bound, and a storm of a metre an hour washes off all of them
    // already at 1 per mm.
    limits::require_within(f, f.line_number(), "URBCOEF", v[3], 0.0f, 1000.0f);
    static const char* const kConc[] = {"TNCONC", "TPCONC", "TNO3CONC"};
    for (int k = 0; k < 3; ++k)
      limits::require_within(f, f.line_number(), kConc[k], v[6 + k], 0.0f,
                             limits::kPureConcentration);

    // The impervious curve number lies below 100 (0 or less: the default).
    if (!(v[9] < 100.0f))
      fatal_input(f.name(), f.line_number(), "URBCN2",
                  "the curve number " + limits::value_text(v[9]) + " is not below 100");
    URBNAME(id) = code;
    note_database_entry(Database::urban, id, f.line_number() - 1);
    FIMP(id) = v[0];
    FCIMP(id) = v[1];
    CURBDEN(id) = v[2];
    URBCOEF(id) = v[3];
    DIRTMX(id) = v[4];
    THALF(id) = v[5];
    TNCONC(id) = v[6];
    TPCONC(id) = v[7];
    TNO3CONC(id) = v[8];
    URBCN2(id) = v[9];

    // Impervious fractions between 0.05 and 0.99; build-up half time,
    // build-up maximum and impervious curve number get their defaults.
    if (FIMP(id) <= 0.0f) FIMP(id) = 0.05f;
    if (FIMP(id) >= 1.0f) FIMP(id) = 0.99f;
    if (FCIMP(id) <= 0.0f) FCIMP(id) = 0.05f;
    if (FCIMP(id) >= 1.0f) FCIMP(id) = 0.99f;
    if (THALF(id) <= 0.0f) THALF(id) = 1.0f;
    if (DIRTMX(id) <= 0.0f) DIRTMX(id) = 1000.0f;
    if (URBCN2(id) <= 0.0f) URBCN2(id) = 98.0f;
    // The directly connected impervious area is part of the impervious area.
    if (FCIMP(id) > FIMP(id))
      fatal_input(f.name(), f.line_number() - 1, "FCIMP",
                  "the directly connected impervious fraction " + limits::value_text(FCIMP(id)) +
                      " is above the impervious fraction FIMP " +
                      limits::value_text(FIMP(id)) + " (after the defaults)");
  }
  f.close();
}

}  // namespace okav
