#include "input/db_reader_tables.hpp"

#include "state/registry.hpp"

namespace okav {

SepticTypeNames SPTNAMES;

namespace {
// The names belong to the run whose septic database gave them: the state
// reset blanks them, so that the next run's septic HRUs are checked against
// its own database.
const StateResetHook blank_septic_names([] { SPTNAMES.blank(); });
}  // namespace

}  // namespace okav
