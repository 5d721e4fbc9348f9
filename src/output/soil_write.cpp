// Daily soil nutrients of every HRU (output.snu): the surface residue and
// the profile's labile P, nitrate, organic N and organic P, with the day's
// curve number.
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "state/modparm.hpp"

namespace okav {

void SOIL_WRITE() {
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    float solp = 0.0f, no3 = 0.0f, orgn = 0.0f, orgp = 0.0f;
    for (int l = 1; l <= SOL_NLY(j); ++l) {
      solp += SOL_SOLP(l, j);
      no3 += SOL_NO3(l, j);
      // The organic nitrogen of the carbon model in use.
      if (CARBON_OPTION == 0) {
        orgn += SOL_ORGN(l, j);
      } else if (CARBON_OPTION == 1) {
        orgn += SOL_N(l, j);
      } else if (CARBON_OPTION == 2) {
        orgn += SOL_HSN(l, j);
        orgn += SOL_HPN(l, j);
      }
      orgp += SOL_ORGP(l, j);
    }
    line.clear();
    io::put_a(line, "SNU   ");
    io::put_i(line, DAY_OF_YEAR, 4);
    io::put_x(line, 1);
    io::put_a(line, SUBNUM(j).view(), 5);
    io::put_a(line, HRUNO(j).view(), 4);
    io::put_x(line, 1);
    // The surface residue in t/ha, the unit the heading names.
    for (const float v : {SOL_RSD(1, j) / 1000.0f, solp, no3, orgn, orgp, CNDAY(j)})
      io::put_f(line, v, 10, 2);
    io::SOIL_NUTRIENT_FILE.write_line(line);
  }
}

}  // namespace okav
