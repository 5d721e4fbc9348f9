// Pesticide summary of the pass in the watershed summary: for each
// pesticide in use, the average-annual amounts applied, decayed, carried to
// the streams and leached, and what is left on the plants and in the soil at
// the pass's end (mg/ha of the watershed).
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The summary file of the pass: output.std in the first pass, output2.std in
// the later passes of a two-pass run, none in the later forecast passes.
io::OutFile* pesticide_summary_file() {
  if (PASS_INDEX == 1) return &io::OUTPUT_STD_FILE;
  if (RUN_VARIANT_OPTION == 1) return &io::OUTPUT2_STD_FILE;
  return nullptr;
}

// A line of blanks to column 19, then `text`, an F15.4 amount and " mg/ha".
// The applications the management files admit (up to 1e7 kg/ha, 1e13
// mg/ha) run past the field's ten whole digits: such an amount sheds
// decimals, then takes the 15 columns in E form, never asterisks.
void write_amount(io::OutFile& f, std::string& line, std::string_view text, float v) {
  line.assign(19, ' ');
  io::put_a(line, text);
  io::put_f_fitted(line, static_cast<double>(v), 15, 4);
  io::put_a(line, " mg/ha");
  f.write_line(line);
}

}  // namespace

void PESTW() {
  io::OutFile* f = pesticide_summary_file();
  if (f == nullptr) return;
  constexpr float kMgPerKg = 1000000.0f;
  static std::string line;
  for (int k = 1; k <= PEST_USED_COUNT; ++k) {
    const int n = NPNO(k);
    WPSTAAO(k, 3) = WPSTAAO(k, 3) * kMgPerKg;
    WPSTAAO(k, 4) = WPSTAAO(k, 4) * kMgPerKg;
    WSHD_PSTAP(k) = WSHD_PSTAP(k) * kMgPerKg;
    WSHD_PSTDG(k) = WSHD_PSTDG(k) * kMgPerKg;

    f->write_line("");
    line = "AVERAGE ANNUAL PESTICIDE SUMMARY DATA, PESTICIDE #";
    io::put_i(line, n, 3);
    io::put_a(line, ": ");
    io::put_a(line, PNAME(n).view(), 16);
    f->write_line(line);
    write_amount(*f, line, "APPLIED = ", WSHD_PSTAP(k));
    write_amount(*f, line, "DECAYED = ", WSHD_PSTDG(k));
    write_amount(*f, line, "IN SURFACE RUNOFF ENTERING STREAM (DISSOLVED) = ", WPSTAAO(k, 1));
    write_amount(*f, line, "IN SURFACE RUNOFF ENTERING STREAM (SORBED) = ", WPSTAAO(k, 2));
    write_amount(*f, line, "LEACHED OUT OF SOIL PROFILE = ", WPSTAAO(k, 3));
    write_amount(*f, line, "IN LATERAL FLOW ENTERING STREAM = ", WPSTAAO(k, 4));

    // What the pesticide HRUs hold at the end of the pass, over the
    // watershed.
    float plant = 0.0f, ground = 0.0f;
    for (int j = 1; j <= HRU_COUNT; ++j) {
      if (HRUPEST(j) != 1) continue;
      plant += PLT_PST(k, j) * HRU_DAFR(j);
      for (int l = 1; l <= SOL_NLY(j); ++l) ground += SOL_PST(k, j, l) * HRU_DAFR(j);
    }
    plant *= kMgPerKg;
    ground *= kMgPerKg;
    f->write_line("");
    write_amount(*f, line, "FINAL AMOUNT OF PESTICIDE ON PLANT = ", plant);
    write_amount(*f, line, "FINAL AMOUNT OF PESTICIDE IN GROUND = ", ground);
  }
}

}  // namespace okav
