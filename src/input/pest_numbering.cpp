/*
 * Gives each pesticide database id a compact slot number at its first use and returns that same
 * number at later uses, keeping NPNO (slot to id) and NOPE (id to slot) as inverse tables.
 */
#include "input/pest_numbering.hpp"

#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "input/database_entries.hpp"
#include "state/modparm.hpp"

namespace okav {

int number_pesticide(int id, std::string_view file, int line) {
  const int db_ids = NOPE.extent(1);
  // An entry past the end of a table cut short: the line that cut it.
  if (id > db_ids && database_table_cut(Database::pesticide))
    require_database_entry(Database::pesticide, id, "pesticide", file, line, "pesticide");
  if (id < 1 || id > db_ids)
    fatal_range(file, line, "pesticide", "NOPE (pesticide database ids)", id, 1, db_ids);
  require_database_entry(Database::pesticide, id, "pesticide", file, line, "pesticide");
  const int slots = NPNO.extent(1);
  // PEST_USED_COUNT is the next free slot, so it stands at slots + 1 once the table is full; the
  // minimum keeps the search inside NPNO.
  const int searched = std::min(PEST_USED_COUNT, slots);
  for (int k = 1; k <= searched; ++k)
    if (NPNO(k) == id) return NOPE(id);
  // Tested only after the search, so a full table still serves ids already numbered.
  if (PEST_USED_COUNT < 1 || PEST_USED_COUNT > slots)
    fatal_input(file, line, "pesticide",
                "pesticide " + std::to_string(id) + " is one more pesticide than the " +
                    std::to_string(slots) +
                    " counted in the management and soil chemical files at start-up");
  // With 2 slots and the count at 2, new id 40 gets slot 2 and the count becomes 3; another new id
  // is then refused.
  NPNO(PEST_USED_COUNT) = id;
  NOPE(id) = PEST_USED_COUNT;
  ++PEST_USED_COUNT;
  return NOPE(id);
}

}  // namespace okav
