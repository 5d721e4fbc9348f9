// Subbasin reader: the hook through which tests watch the readers it calls.
#pragma once

namespace okav {

#ifdef OKAV_CHECKED
// Tests of the subbasin reader may set this (checked builds only; the program
// never does).  It is called with the name of each reader READSUB is about to
// call ("READSEPTICBZ", "READHRU", ..., "READWUS"), while that reader's file
// is open on its unit and CUR_HRU names the HRU.  When it returns true the
// test has done the reader's work and the reader itself is not called.
extern bool (*subbasin_reader_probe)(const char* reader);
#endif

}  // namespace okav
