/*
 * Keeps the routing commands' day-by-day files in three input tables sized at run time and two
 * output tables of fixed size.
 */
#include "io/command_files.hpp"

namespace okav::io {

std::vector<InFile> REC_HOUR_FILES;
std::vector<InFile> REC_DAY_FILES;
std::vector<InFile> ULVO_FILES;
std::array<OutFile, SAVE_FILE_MAX> SAVE_FILES;
std::array<OutFile, CONC_FILE_MAX> CONC_FILES;

namespace {
void resize(std::vector<InFile>& files, int n) {
  // Clearing first destroys the old entries, so no earlier file survives a new sizing; a negative
  // count gives an empty table.
  files.clear();
  files.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}
}  // namespace

void size_command_files(int rec_hour, int rec_day, int ulvo) {
  resize(REC_HOUR_FILES, rec_hour);
  resize(REC_DAY_FILES, rec_day);
  resize(ULVO_FILES, ulvo);
}

void close_command_files() {
  for (auto* files : {&REC_HOUR_FILES, &REC_DAY_FILES, &ULVO_FILES})
    for (InFile& f : *files) f.close();
  for (OutFile& f : SAVE_FILES) f.close();
  for (OutFile& f : CONC_FILES) f.close();
}

}  // namespace okav::io
