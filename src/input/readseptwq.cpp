// Septic database: four heading lines, then three fixed-column lines per
// septic system type.  The file is optional: without a name in file.cio every
// septic value stays 0.
//
//   line 1: columns 1-3 id, 5-8 name, 10-79 description, 80-83 an integer
//           that is read and not used
//   line 2: columns 5-84 ten f8.3 fields: flow per unit of capacity SPTQS
//           (m3/day), then BOD, TSS, total N, NH4-N, NO3-N, NO2-N, organic N,
//           total P, mineral P (mg/L)
//   line 3: columns 5-12 organic P (f8.3), 13-23 fecal coliform (f11.1)
//
// A field that is not a number ends the reading of its entry (the fields
// after it stay 0 before the defaults); all three lines are always taken, so
// the next entry starts where the file's layout puts it.
#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/db_reader_tables.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Bacteria packed solid: about 1e12 cells a millilitre (per 100 mL).
constexpr float kPackedCells = 1.0e14f;
// Septic effluent is water: even the septage pumped from a tank's bottom
// holds at most some tens of grams of solids, BOD or nutrients a litre, so
// no constituent reaches a tenth of the effluent's mass (1e5 mg/L).  The
// bound of pure matter (1e6 mg/L) would let through a field such as "1E9",
// which its three implied decimals read as 1e6.
constexpr float kThickestEffluent = 1.0e5f;
}  // namespace

void READSEPTWQ() {
  SPTNAMES.blank();
  if (SEPTIC_DB_NAME.blank()) return;
  const std::string name = SEPTIC_DB_NAME.str();
  io::InFile f;
  if (!f.open(name))
    fatal_input(name, 0, "septic database", "the file named in file.cio cannot be opened");
  if (!f.skip(4))
    fatal_input(name, f.line_number(), "septic database heading",
                "the file ends within its four heading lines");

  start_database_table(Database::septic, name, SPTNAMES.size());
  std::string line[3];
  for (;;) {
    if (!f.next_line(line[0]) || !f.next_line(line[1]) || !f.next_line(line[2])) {
      note_database_end(Database::septic, f.line_number(), {},
                        true);  // incomplete entry: not stored
      break;
    }
    int id = 0;
    int unused = 0;
    Text<4> type_name;
    // flow, BOD, TSS, TN, NH4, NO3, NO2, orgN, TP, minP, orgP, coliform
    float v[12] = {};
    dbrec::FixedFields r;
    r.set_line(line[0], f.name(), f.line_number() - 2);
    r.integer("ID", 1, 3, id);
    if (id == 0) {
      r.refuse_spills();  // an id moved out of its columns is no end of the table
      note_database_end(Database::septic, f.line_number() - 2, line[0], false);
      break;
    }
    r.text(5, 4, type_name);
    r.integer("UNUSED", 80, 4, unused);
    static const char* const names[12] = {"SPTQS",       "SPTBODCONCS", "SPTTSSCONCS",
                                          "SPTTNCONCS",  "SPTNH4CONCS", "SPTNO3CONCS",
                                          "SPTNO2CONCS", "SPTORGNCONCS", "SPTTPCONCS",
                                          "SPTMINPS",    "SPTORGPS",    "SPTFCOLIS"};
    r.set_line(line[1], f.name(), f.line_number() - 1);
    for (int k = 0; k < 10; ++k) r.real(names[k], 5 + 8 * k, 8, 3, v[k]);
    r.set_line(line[2], f.name(), f.line_number());
    r.real(names[10], 5, 8, 3, v[10]);
    r.real(names[11], 13, 11, 1, v[11]);
    r.refuse_spills();
    dbrec::check_id(f, "septic database", id, "SPTNAMES", SPTNAMES.size(), SEPTIC_DB_MAX);
    // The effluent flow (m3 a day per person) and its concentrations are
    // never negative; no flow is beyond a person's share of all the water of
    // the Earth, no concentration beyond the thickest effluent (mg/L) or
    // cells packed solid (coliform per 100 mL).
    for (int k = 0; k < 12; ++k) {
      const float hi = k == 0    ? limits::kEarthWaterM3 / limits::kWorldPopulation
                       : k == 11 ? kPackedCells
                                 : kThickestEffluent;
      limits::require_within(f, f.line_number() - (k < 10 ? 1 : 0), names[k], v[k], 0.0f, hi);
    }

    // Ammonium and nitrate from total nitrogen when neither is given;
    // mineral and organic phosphorus defaults when no phosphorus is given.
    float& tn = v[3];
    float& nh4 = v[4];
    float& no3 = v[5];
    float& tp = v[8];
    float& minp = v[9];
    float& orgp = v[10];
    if (nh4 == 0.0f && no3 == 0.0f) {
      nh4 = 0.8f * tn;
      no3 = 0.2f * tn;
    }
    if (tp == 0.0f && minp == 0.0f && orgp == 0.0f) {
      minp = 5.1f;
      orgp = 0.9f;
    }

    SPTNAMES(id) = type_name;
    SPTNAMES.mark_read(id);
    note_database_entry(Database::septic, id, f.line_number() - 2);
    SPTQS(id) = v[0];
    SPTBODCONCS(id) = v[1];
    SPTTSSCONCS(id) = v[2];
    SPTTNCONCS(id) = v[3];
    SPTNH4CONCS(id) = v[4];
    SPTNO3CONCS(id) = v[5];
    SPTNO2CONCS(id) = v[6];
    SPTORGNCONCS(id) = v[7];
    SPTTPCONCS(id) = v[8];
    SPTMINPS(id) = v[9];
    SPTORGPS(id) = v[10];
    SPTFCOLIS(id) = v[11];
  }
  f.close();
}

}  // namespace okav
