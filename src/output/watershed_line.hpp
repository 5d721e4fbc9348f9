// The watershed rows of output.std (output2.std in the second pass of a run
// made twice): the daily, monthly and yearly lines share one layout.
#pragma once

#include "io/outfile.hpp"
#include "state/array.hpp"

namespace okav {

// The watershed summary file of the current pass: output.std in the first
// pass, output2.std in the second pass of a run made twice, none (nullptr)
// in the later passes of a forecast run.
io::OutFile* watershed_summary_file();

// One watershed row: `period` (day of year, month or year), then the
// watershed quantities of `sums` in the column order of the page heading,
// the soil water `sw` (a state, not a sum) and the sediment yield `sed`
// (t/ha) in their columns.
void write_watershed_line(io::OutFile& f, int period, const Array1<float>& sums, float sw,
                          float sed);

}  // namespace okav
