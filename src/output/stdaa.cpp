// End-of-pass summary of the watershed in output.std (output2.std in the
// second pass of a two-pass run, nothing in the later forecast passes): the
// opening page, the average-annual irrigation of the HRUs, their average
// plant values by crop and their statistics table.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

io::OutFile* summary_file() {
  if (PASS_INDEX == 1) return &io::OUTPUT_STD_FILE;
  if (RUN_VARIANT_OPTION == 1) return &io::OUTPUT2_STD_FILE;
  return nullptr;
}

// Places `text` at column `col` of `line` (1-based), blanks before it.
void at(std::string& line, int col, std::string_view text) {
  line.resize(static_cast<std::size_t>(col - 1), ' ');
  line += text;
}

// "1", the banner and the three 80-character parts of the title, from
// column 5, trailing blanks kept; no date.
void summary_page_heading(io::OutFile& f) {
  f.write_line("1");
  f.write_line("    " + std::string(VERSION_BANNER.view()));
  f.write_line("");
  const std::string_view title = RUN_TITLE.view();
  for (std::size_t p = 0; p < 3; ++p) f.write_line("    " + std::string(title.substr(80 * p, 80)));
}

void irrigation_table(io::OutFile& f) {
  float total = 0.0f;
  for (int j = 1; j <= HRU_COUNT; ++j) total += AAIRR(j);
  if (!(total > 0.0f)) return;
  std::string line;
  f.write_line("");
  f.write_line("");
  at(line, 21, "IRRIGATION - AVE. ANNUAL");
  f.write_line(line);
  line.clear();
  at(line, 14, "HRU");
  at(line, 27, "NO.OF ");
  at(line, 44, "VOLUME");
  f.write_line(line);
  line.clear();
  at(line, 14, "NO.");
  at(line, 24, "APPLICATIONS");
  at(line, 42, "APPLIED(MM)");
  f.write_line(line);
  f.write_line("");
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!(AAIRR(j) > 0.0001f)) continue;
    line.assign(11, ' ');
    io::put_i(line, j, 6);
    io::put_x(line, 9);
    io::put_i(line, IRN(j), 4);
    io::put_x(line, 13);
    io::put_f(line, AAIRR(j), 8, 3);
    f.write_line(line);
  }
}

// The crops of each HRU's rotation, six a line; the second set's short form
// carries no subbasin and no labels.
void plant_values(io::OutFile& f, bool short_form) {
  summary_page_heading(f);
  std::string line;
  at(line, 45, "Average Plant Values (kg/ha)");
  f.write_line(line);
  f.write_line("");
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int crops = std::min(MCRHRU(j), IDPLROT.extent(1));
    line.clear();
    if (crops < 1) {
      io::put_a(line, "  HRU ");
      io::put_i(line, j, 7);
      io::put_a(line, " BARE");
      f.write_line(line);
      continue;
    }
    if (short_form) {
      io::put_a(line, " HRU ");
      io::put_i(line, j, 6);
      io::put_x(line, 1);
    } else {
      io::put_a(line, "  HRU ");
      io::put_i(line, j, 7);
      io::put_a(line, " SUB");
      io::put_i(line, HRU_SUB(j), 4);
      io::put_x(line, 1);
    }
    for (int k = 1; k <= crops; ++k) {
      const int in_line = (k - 1) % 6;
      if (k > 1 && in_line == 0) {
        f.write_line(line);
        line.clear();
      } else if (in_line > 0) {
        io::put_x(line, 2);
      }
      io::put_a(line, CPNM(IDPLROT(k, j)).view(), 4);
      if (short_form) {
        io::put_f(line, YLDN(k, j), 8, 1);
        io::put_f(line, BIO_AAHV(k, j), 8, 1);
      } else {
        io::put_a(line, "  Yld =");
        io::put_f(line, YLDN(k, j), 8, 1);
        io::put_a(line, " BIOM = ");
        io::put_f(line, BIO_AAHV(k, j), 8, 1);
      }
    }
    f.write_line(line);
  }
}

void hru_statistics(io::OutFile& f) {
  std::string line;
  f.write_line("");
  f.write_line("    HRU STATISTICS");
  f.write_line("");
  at(line, 17, "AVE ANNUAL VALUES");
  f.write_line(line);
  f.write_line("");
  line.clear();
  static constexpr struct {
    int col;
    const char* text;
  } kHeading[] = {{4, "HRU"},        {8, " SUB"},     {14, "SOIL"},     {25, "AREAkm2"},
                  {36, "CN"},        {43, "AWCmm"},   {51, "USLE_LS"},  {60, "IRRmm"},
                  {67, "AUTONkh "},  {75, "AUTOPkh "}, {84, "MIXEF"},   {90, "PRECmm"},
                  {97, "SURQGENmm"}, {109, "GWQmm"},  {118, "ETmm"},    {125, "SEDth "},
                  {132, "NO3kgh "},  {140, "ORGNkgh "}, {148, "BIOMth"}, {157, "YLDth"},
                  {164, "SURQmm"}};
  for (const auto& h : kHeading) at(line, h.col, h.text);
  f.write_line(line);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    line.clear();
    io::put_i(line, j, 7);
    io::put_i(line, HRU_SUB(j), 4);
    io::put_x(line, 3);
    io::put_a(line, SNAM(j).view().substr(0, 8));
    line.resize(25, ' ');
    io::put_e(line, HRU_KM(j), 8, 3);
    // Lateral plus groundwater flow, and the nitrate of runoff and lateral
    // flow, each as one column.
    for (const float v :
         {CN2(j), SOL_SUMFC(j), USLE_LS(j), HRUAAO(22, j), HRUAAO(28, j), HRUAAO(29, j), SUMIX(j),
          HRUAAO(1, j), HRUAAO(19, j), HRUAAO(5, j) + HRUAAO(6, j), HRUAAO(12, j), HRUAAO(14, j),
          HRUAAO(37, j) + HRUAAO(38, j), HRUAAO(35, j), BIO_AAMS(j), YLDAA(j), HRUAAO(4, j)})
      io::put_f(line, v, 8, 2);
    f.write_line(line);
  }
}

}  // namespace

void STDAA() {
  io::OutFile* f = summary_file();
  if (f == nullptr) return;
  summary_page_heading(*f);
  f->write_line("    FINAL VALUES");
  f->write_line("");
  irrigation_table(*f);
  plant_values(*f, f == &io::OUTPUT2_STD_FILE);
  hru_statistics(*f);
}

}  // namespace okav
