/*
 * Holds the single definitions behind the header's extern declarations, so all includers share
 * them.
 */
#include "input/carbon_outputs.hpp"

namespace okav::io {

OutFile CARBON_PROFILE_FILE;
OutFile CARBON_DAILY_FILE;

}  // namespace okav::io
