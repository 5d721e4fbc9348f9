#include "output/watershed_line.hpp"

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "state/modparm.hpp"

namespace okav {

io::OutFile* watershed_summary_file() {
  if (PASS_INDEX == 1) return &io::OUTPUT_STD_FILE;
  if (RUN_VARIANT_OPTION == 1) return &io::OUTPUT2_STD_FILE;
  return nullptr;
}

void write_watershed_line(io::OutFile& f, int period, const Array1<float>& sums, float sw,
                          float sed) {
  static const io::Format line("(i5,15f8.2,1x,4f8.2)");
  // Precipitation, surface runoff, lateral flow, groundwater flow,
  // percolation, tile flow, soil water, actual ET, PET, water yield, sediment
  // yield, then nitrate in runoff, lateral flow, percolation, plant uptake,
  // and past the gap organic N, soluble P, organic P and nitrate in tile flow.
  f.write_fmt(line, period, sums(1), sums(3), sums(4), sums(104), sums(5), sums(109), sw,
              sums(7), sums(108), sums(6), sed, sums(42), sums(45), sums(46), sums(44),
              sums(40), sums(43), sums(41), sums(111));
}

}  // namespace okav
