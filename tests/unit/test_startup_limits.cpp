// Damaged inputs that cannot be valid, run through the program on edits of
// the sample watershed: each run ends with a message naming the file and the
// line or item, a non-zero exit status, and leaves every input file as it was
// (no input is truncated by the opening of the outputs).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "state/array.hpp"
#include "edited_copy.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

using edited_copy::lines_of;
using edited_copy::set_line;
using edited_copy::slurp;
using edited_copy::spill;
using edited_copy::write_lines;

// Replaces the first line holding `needle`; returns its number.
int set_line_holding(const fs::path& p, const std::string& needle, const std::string& text) {
  // The whole file is read before the search and written back only after a match, so a needle that
  // is not found leaves the file as it was.
  auto v = lines_of(p);
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].find(needle) != std::string::npos) {
      // Only the first match is replaced, and the search ends with it. A needle that occurs
      // several times, such as "res1.res" in fig.fig, must therefore have the wanted line as its
      // first occurrence.
      v[i] = text;
      write_lines(p, v);
      // The index counts from 0 and the program's messages count lines from 1, so a match at index
      // 4 returns 5. Callers paste this number into the expected "line N" text instead of fixing
      // it by hand, which keeps those cases right when the sample gains or loses lines.
      return static_cast<int>(i + 1);
    }
  ADD_FAILURE() << needle << " not in " << p;
  return 0;
}

// Renames an input and every mention of it in the files that name it.
void rename_input(const fs::path& dir, const std::string& from, const std::string& to,
                  const std::vector<std::string>& naming) {
  // The file itself moves first; the loop then brings the files that mention it into line. Each
  // file to be corrected has to be listed in `naming`, since nothing here searches the directory
  // for other mentions.
  fs::rename(dir / from, dir / to);
  for (const std::string& n : naming) {
    // A shorter new name is padded with blanks to the old length, so the fields after it keep
    // their columns: "hru.dat" (7 characters) in place of "basins.bsn" (10) gets three blanks. A
    // longer one is not cut: "output.std" (10) in place of "sub1.wgn" (8) moves the rest of its
    // line two columns to the right.
    std::string t = slurp(dir / n);
    std::string padded_to = to;
    if (padded_to.size() < from.size()) padded_to.resize(from.size(), ' ');
    // Replaces each mention, not just the first, because several records of one file may share an
    // input, as the HRU lines of a subbasin can share one management file.
    for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + 1))
      t.replace(at, from.size(), padded_to);
    // Written back even when no mention was found, in which case the text is the same as before.
    spill(dir / n, t);
  }
}

// One damaged input: a label and the edit that makes the damage. The edit also returns the
// expected texts, because some of them, such as the number of the line it replaced, are known only
// once the edit has been made.
struct Case {
  // Shown by SCOPED_TRACE when a check fails, so it should tell this case apart from the others;
  // the checks themselves do not use it.
  const char* what;
  // Edits the copy of the sample; returns the texts the message must hold
  // (the file, "line N" and the item).
  std::function<std::vector<std::string>(const fs::path&)> edit;
};

// The table behind the first StartUpLimits test. To add a case, write an edit that takes the
// scratch directory, changes files only inside it, and returns fragments that must all occur in
// the error output. Each edit starts from a fresh copy of the sample, so cases do not depend on
// their order.
const std::vector<Case>& cases() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // while the test walks through it.
  static const std::vector<Case> c = {
      {"HRU count of a subbasin near the 32-bit limit",
       [](const fs::path& d) {
         // 2147483647 is the largest 32-bit signed integer. It can be read as a whole number, but
         // adding 1 to it, or adding it to another subbasin's count, no longer fits, so the count
         // has to be refused before it is used in a sum.
         const int n = set_line_holding(d / "sub1.sub", "HRUTOT", "      2147483647    | HRUTOT");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n),
                                         "number of HRUs"};
       }},
      {"years simulated near the 32-bit limit",
       [](const fs::path& d) {
         set_line(d / "file.cio", 8, "      2147483647    | years simulated");
         return std::vector<std::string>{"file.cio, line 8", "number of years to simulate"};
       }},
      {"first year near the 32-bit limit",
       [](const fs::path& d) {
         // The year itself fits in 32 bits, with only 647 to spare below 2147483647. It has to be
         // refused as a year, since reading it as a number succeeds.
         set_line(d / "file.cio", 9, "      2147483000    | first calendar year");
         return std::vector<std::string>{"file.cio, line 9", "first simulated year"};
       }},
      {"random cycle code near the 32-bit limit",
       [](const fs::path& d) {
         set_line(d / "file.cio", 13, "      2147483647    | random-number cycling code");
         return std::vector<std::string>{"file.cio, line 13", "random-number cycling code"};
       }},
      {"gages per file whose product with the files overflows",
       [](const fs::path& d) {
         set_line(d / "file.cio", 18, "              18    | files");
         set_line(d / "file.cio", 20, "       200000000    | gages per file");
         return std::vector<std::string>{"file.cio, line 20", "precipitation gages per file"};
       }},
      {"huge gage total",
       [](const fs::path& d) {
         // 2000000000 is still below 2147483647, so it reads correctly as a whole number; what
         // must be refused is its size as a count of gages.
         set_line(d / "file.cio", 26, "      2000000000    | solar radiation gages");
         return std::vector<std::string>{"file.cio, line 26", "number of solar radiation gages"};
       }},
      {"negative number of temperature files",
       [](const fs::path& d) {
         set_line(d / "file.cio", 22, "              -3    | files");
         return std::vector<std::string>{"file.cio, line 22", "number of temperature files"};
       }},
      {"plant database id beyond its name table",
       [](const fs::path& d) {
         // The id is a valid 32-bit number, so the refusal has to come from a limit on ids and not
         // from a failed read.
         set_line(d / "plant.dat", 1, "2000000000 CORN  4   Corn");
         return std::vector<std::string>{"plant.dat, line 1", "database id"};
       }},
      {"hydrograph store number beyond any watershed",
       [](const fs::path& d) {
         // The fields of this record are six columns wide. The 1 ends in column 16 and 999999
         // fills columns 17 to 22, so the text "1999999" is two numbers, 1 and the store number
         // 999999. Only a reader that goes by columns separates them.
         const int n = set_line_holding(d / "fig.fig", " subbasin      1     1     1",
                                        " subbasin      1999999     1     0     0 0.000        1");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n),
                                         "hydrograph store number"};
       }},
      {"basin file named like the HRU dictionary output",
       [](const fs::path& d) {
         // The new name is one the run writes to. If the outputs were opened before this check,
         // the basin file would be emptied; the comparison of all inputs after the run would show
         // that.
         rename_input(d, "basins.bsn", "hru.dat", {"file.cio"});
         return std::vector<std::string>{"hru.dat", "output files"};
       }},
      {"management file named like the management log output",
       [](const fs::path& d) {
         // All three subbasin files are corrected, but the message is expected at sub1.sub, the
         // first of them.
         rename_input(d, "cornsoy.mgt", "output.mgt", {"sub1.sub", "sub2.sub", "sub3.sub"});
         return std::vector<std::string>{"sub1.sub, line", "output.mgt", "output files"};
       }},
      {"weather-generator file named like the standard output",
       [](const fs::path& d) {
         rename_input(d, "sub1.wgn", "output.std", {"sub1.sub"});
         return std::vector<std::string>{"sub1.sub, line", "output.std", "output files"};
       }},
      {"reach file named like the reach dictionary output",
       [](const fs::path& d) {
         rename_input(d, "reach1.rte", "rch.dat", {"fig.fig"});
         return std::vector<std::string>{"fig.fig, line", "rch.dat", "output files"};
       }},
      {"plant biomass that overflows when scaled to kg/ha",
       [](const fs::path& d) {
         // 1.0E38 fits in a float, whose largest value is about 3.4e38, so the read succeeds. Any
         // scale factor above 3.4 takes it out of range, which is why the value must be refused at
         // its own line and not after scaling.
         set_line(d / "plant.dat", 5, "   0.000    0  1.0E38   0.650   0.100   0.400   0.200");
         return std::vector<std::string>{"plant.dat, line 5", "BMX_TREES"};
       }},
      {"routed pesticide solubility that overflows in mg/m3",
       [](const fs::path& d) {
         // The pesticide must be the routed one for this limit to matter, so the basin file is
         // edited as well. The solubility 1.0E36 is a valid float by itself; a factor of 1000
         // gives 1e39, above the largest float of about 3.4e38.
         set_line_holding(d / "basins.bsn", "ROUTED_PEST :", "               1    | ROUTED_PEST :");
         set_line(d / "pest.dat", 1,
                  "  1Atrazine              100.0 0.45     5.0    60.0 0.75     1.0E36");
         return std::vector<std::string>{"pest.dat, line 1", "PST_WSOL"};
       }},
      {"bacteria die-off less growth beyond the largest real",
       [](const fs::path& d) {
         // The die-off factor itself lies beyond any bacteria's: refused at
         // its own line, before the difference is formed.
         const int n =
             set_line_holding(d / "basins.bsn", "| BACTP_SOL_DIE", "3.0e38 | BACTP_SOL_DIE");
         // With both edits the difference would be 3.0e38 - (-3.0e38) = 6.0e38, beyond the largest
         // float, although each value fits. The number of this line is not kept, because the
         // message is expected at the die-off line.
         set_line_holding(d / "basins.bsn", "| BACTP_SOL_GROW", "-3.0e38 | BACTP_SOL_GROW");
         return std::vector<std::string>{"basins.bsn, line " + std::to_string(n),
                                         "BACTP_SOL_DIE"};
       }},
      {"forecast wet-day mean beyond the largest real",
       [](const fs::path& d) {
         fs::copy_file(fs::path(OKAV_TEST_DATA) / "weather" / "fcst.dat", d / "fcst.dat");
         set_line(d / "fcst.dat", 9,
                  "1.0E38 30.00 62.00 45.00 50.00 40.00 40.00 40.00 40.00 40.00 40.00 40.00");
         set_line(d / "file.cio", 31, "            2002    | forecast start year");
         set_line(d / "file.cio", 32, "             100    | forecast start day");
         set_line(d / "file.cio", 45, "fcst.dat           | forecast statistics file");
         return std::vector<std::string>{"fcst.dat, line 9", "monthly precipitation, month 1"};
       }},
      {"letters in the month of the first operation before a pesticide application",
       [](const fs::path& d) {
         // Column 1 is blank and the letters stand in columns 2 and 3, the columns the message
         // must quote. The expected texts also cover the advice to write digits, so a change of
         // that wording breaks this case.
         set_line(d / "cornsoy.mgt", 31, " ab 20           6    1");
         return std::vector<std::string>{"cornsoy.mgt, line 31", "item month",
                                         "columns 2-3 hold \"ab\"", "write digits"};
       }},
      {"an operation on 30 February",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 32, "  2 30           3    1           150.00000   0.20");
         return std::vector<std::string>{"cornsoy.mgt, line 32", "day"};
       }},
      // A named file that is missing is no file of defaults: the run ends
      // naming it and the line that names it.
      {"reservoir file named but missing",
       [](const fs::path& d) {
         // The replacement keeps the second name, res1.lwq, in its usual column 24, so the
         // reservoir name is the only thing wrong with the line.
         const int n = set_line_holding(d / "fig.fig", "res1.res", "          res9.res     res1.lwq");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "res9.res",
                                         "reservoir file", "cannot be opened"};
       }},
      {"lake file named but missing",
       [](const fs::path& d) {
         const int n = set_line_holding(d / "fig.fig", "res1.res", "          res1.res     res9.lwq");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "res9.lwq",
                                         "lake file"};
       }},
      {"stream-quality file named but missing",
       [](const fs::path& d) {
         const int n =
             set_line_holding(d / "fig.fig", "reach2.rte", "          reach2.rte   reach9.swq");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "reach9.swq",
                                         "stream-quality file"};
       }},
      {"soil chemical file named but missing",
       [](const fs::path& d) {
         // The names on an HRU line start in columns 1, 14, 27, 40 and 53. The whole line is
         // rewritten with each name at its place, so only the misspelt "plian.chm" can cause the
         // refusal.
         const int n = set_line_holding(
             d / "sub1.sub", "h3.hru",
             "h3.hru       pasture.mgt  siltloam.sol plian.chm    sub1.gw                      "
             "                            0");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n), "plian.chm",
                                         "soil chemical file", "cannot be opened"};
       }},
      {"HRU file named but missing",
       [](const fs::path& d) {
         const int n = set_line_holding(
             d / "sub1.sub", "h3.hru",
             "h33.hru      pasture.mgt  siltloam.sol plain.chm    sub1.gw                      "
             "                            0");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n), "h33.hru",
                                         "cannot be opened"};
       }},
      {"groundwater file named but missing",
       [](const fs::path& d) {
         const int n = set_line_holding(
             d / "sub1.sub", "h3.hru",
             "h3.hru       pasture.mgt  siltloam.sol plain.chm    sub9.gw                      "
             "                            0");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n), "sub9.gw",
                                         "groundwater file", "cannot be opened"};
       }},
      {"blank soil file name",
       [](const fs::path& d) {
         // The 15 blanks after pasture.mgt cover its last two columns and the 13 columns of the
         // soil name, and plain.chm still starts in column 40. The reader must therefore see an
         // empty name and not take plain.chm as the soil file.
         const int n = set_line_holding(
             d / "sub1.sub", "h3.hru",
             "h3.hru       pasture.mgt               plain.chm    sub1.gw                      "
             "                            0");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n), "soil file"};
       }},
      // A name that runs into the next field names no file; its first part
      // must not let the outputs truncate a user's file of that name.
      {"reservoir name running into the lake name, its first part an output's name",
       [](const fs::path& d) {
         // The notes are written before the runner records the contents of the directory, so they
         // count as an input and must be unchanged after the run.
         spill(d / "rsv.dat", "the user's own reservoir notes\n");
         // The lake name starts in column 23, one column early. The first field, columns 11 to 23,
         // then holds "rsv.dat", five blanks and the "r" of res1.lwq.
         const int n = set_line_holding(d / "fig.fig", "res1.res", "          rsv.dat     res1.lwq");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "rsv.dat",
                                         "output files"};
       }},
      // A name keeps the blanks inside its columns: one that runs into the
      // next name's columns names a file that is not there.
      {"reach name running into the stream-quality name",
       [](const fs::path& d) {
         // The name field runs from column 11 to column 23: ten characters of reach2.rte, two
         // blanks and the "x". The stream-quality name still starts in column 24, so it is the
         // reach name that fails, quoted with its inner blanks.
         const int n =
             set_line_holding(d / "fig.fig", "reach2.rte", "          reach2.rte  xreach2.swq");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "\"reach2.rte  x\"",
                                         "cannot be opened"};
       }},
      {"basin file name with a blank inside",
       [](const fs::path& d) {
         const int n = set_line_holding(d / "file.cio", "basins.bsn",
                                        "basins.bsn  x      | basin parameter file");
         return std::vector<std::string>{"basins.bsn  x", "line " + std::to_string(n) + " of file.cio",
                                         "missing"};
       }},
      {"HRU line whose management name runs into the soil name",
       [](const fs::path& d) {
         // With one blank after pasture.mgt instead of two, siltloam.sol starts in column 26. The
         // soil name is taken from column 27 on, so its first letter is lost and the message must
         // quote "iltloam.sol".
         const int n = set_line_holding(
             d / "sub1.sub", "h3.hru",
             "h3.hru       pasture.mgt siltloam.sol  plain.chm    sub1.gw                      "
             "                            0");
         return std::vector<std::string>{"sub1.sub, line " + std::to_string(n), "\"iltloam.sol\"",
                                         "cannot be opened"};
       }},
      // Values no physical watershed has, refused where they are read.
      {"HRU share of its subbasin above 1",
       [](const fs::path& d) {
         // The expected "1.2" is found whether the message prints the value as 1.2 or as 1.2000,
         // because the texts are looked up as parts of the output.
         set_line(d / "h3.hru", 2, "          1.2000    | HRU_FR");
         return std::vector<std::string>{"h3.hru, line 2", "HRU_FR", "1.2"};
       }},
      {"share of the HRU draining to the wetland above 1",
       [](const fs::path& d) {
         set_line(d / "sub2.pnd", 29, "          1.5000    | WET_FR");
         return std::vector<std::string>{"sub2.pnd, line 29", "WET_FR", "1.5", "0 to 1"};
       }},
      {"negative overland roughness",
       [](const fs::path& d) {
         set_line(d / "h3.hru", 5, "         -0.3000    | OV_N");
         return std::vector<std::string>{"h3.hru, line 5", "OV_N", "-0.3"};
       }},
      {"soil evaporation compensation of the HRU above 1",
       [](const fs::path& d) {
         set_line(d / "h3.hru", 10, "          1.9500    | ESCO");
         return std::vector<std::string>{"h3.hru, line 10", "ESCO", "1.95"};
       }},
      {"soil evaporation compensation of the basin above 1",
       [](const fs::path& d) {
         const int n = set_line_holding(d / "basins.bsn", "| ESCO", "           1.950    | ESCO");
         return std::vector<std::string>{"basins.bsn, line " + std::to_string(n), "ESCO"};
       }},
      {"shallow-aquifer recession constant of 0",
       [](const fs::path& d) {
         // The expected "(0, 1]" means that 0 is refused and 1 is still accepted. This case tests
         // the open end with 0, the next one goes past the closed end with 1.5.
         set_line(d / "sub1.gw", 5, "          0.0000    | ALPHA_BF");
         return std::vector<std::string>{"sub1.gw, line 5", "ALPHA_BF", "(0, 1]"};
       }},
      {"shallow-aquifer recession constant above 1",
       [](const fs::path& d) {
         set_line(d / "sub1.gw", 5, "          1.5000    | ALPHA_BF");
         return std::vector<std::string>{"sub1.gw, line 5", "ALPHA_BF", "1.5"};
       }},
      {"negative deep-aquifer recession constant",
       [](const fs::path& d) {
         set_line(d / "sub1.gw", 17, "         -0.0100    | ALPHA_BF_D");
         return std::vector<std::string>{"sub1.gw, line 17", "ALPHA_BF_D"};
       }},
      {"negative specific yield",
       [](const fs::path& d) {
         set_line(d / "sub1.gw", 11, "         -0.0030    | GW_SPYLD");
         return std::vector<std::string>{"sub1.gw, line 11", "GW_SPYLD"};
       }},
      {"negative standard deviation of the daily highest temperature",
       [](const fs::path& d) {
         // The fourth of the twelve monthly values is negative, so the message must name month 4
         // as well as the line; the line number alone would leave twelve candidates.
         set_line(d / "sub1.wgn", 7,
                  "  5.60  5.80  6.20 -6.00  4.90  3.80  3.10  3.30  4.30  5.10  5.90  5.70");
         return std::vector<std::string>{"sub1.wgn, line 7", "TMPSTDMX", "month 4"};
       }},
      {"negative tributary channel length",
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 25, "          -4.200    | CH_L1");
         return std::vector<std::string>{"sub1.sub, line 25", "CH_L1"};
       }},
      {"negative main channel length",
       [](const fs::path& d) {
         set_line(d / "reach1.rte", 5, "          -4.800    | CH_L2");
         return std::vector<std::string>{"reach1.rte, line 5", "CH_L2"};
       }},
      {"elevation band share above 1",
       [](const fs::path& d) {
         set_line(d / "sub3.sub", 18,
                  "     0.3     1.4     0.3     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
         return std::vector<std::string>{"sub3.sub, line 18", "ELEVB_FR", "1.4"};
       }},
      {"no overland roughness on a subbasin without tributary",
       [](const fs::path& d) {
         set_line(d / "h3.hru", 5, "          0.0000    | OV_N");
         set_line(d / "sub1.sub", 25, "           0.000    | CH_L1");
         return std::vector<std::string>{"h3.hru, line 5", "OV_N", "line 25 of sub1.sub"};
       }},
      // Values of the water bodies, septic systems and point sources that no
      // watershed has: each ran (or hung) and trapped or printed impossible
      // values days later.
      {"main-channel slope of 1e-38 (the channel depth search never ends)",
       [](const fs::path& d) {
         // The slope is above 0, so a check of its sign alone would let it pass. The expected
         // range starts at 2.5e-12, far above 1e-38.
         set_line(d / "reach1.rte", 4, "           1e-38    | CH_S(2)");
         return std::vector<std::string>{"reach1.rte, line 4", "CH_S(2)", "2.5e-12 to 1"};
       }},
      {"negative bed conductivity of a reach (water made in the channel)",
       [](const fs::path& d) {
         set_line(d / "reach1.rte", 7, "          -1.500    | CH_K(2)");
         return std::vector<std::string>{"reach1.rte, line 7", "CH_K(2)", "-1.5"};
       }},
      {"wetland normal surface area of 1e38 ha",
       [](const fs::path& d) {
         // The wetland gets a valid share of its HRU first, so that the area on the next line is
         // the value at fault.
         set_line(d / "sub1.pnd", 29, "           0.500    | WET_FR");
         set_line(d / "sub1.pnd", 30, "           1e38     | WET_NSA");
         return std::vector<std::string>{"sub1.pnd, line 30", "WET_NSA"};
       }},
      {"negative pond bottom conductivity",
       [](const fs::path& d) {
         set_line(d / "sub1.pnd", 11, "          -2.000    | PND_K");
         return std::vector<std::string>{"sub1.pnd, line 11", "PND_K", "-2"};
       }},
      {"septic capacity of 2147483647 persons",
       [](const fs::path& d) {
         // The value is expected as a real with seven significant digits: 2147483647 appears as
         // 2.147484e+09, not as it was typed.
         set_line(d / "h8.sep", 5, "      2147483647    | SEP_CAP");
         return std::vector<std::string>{"h8.sep, line", "2.147484e+09"};
       }},
      {"septic capacity of 0 persons",
       [](const fs::path& d) {
         set_line(d / "h8.sep", 5, "             0.0    | SEP_CAP");
         return std::vector<std::string>{"h8.sep, line 5", "SEP_CAP"};
       }},
      {"septic type without a record in the septic database",
       [](const fs::path& d) {
         auto v = lines_of(d / "septwq.dat");
         v[4].replace(0, 3, "  2");  // the database holds type 2 only
         write_lines(d / "septwq.dat", v);
         return std::vector<std::string>{"h8.sep, line 2", "ISEP_TYP",
                                         "septic type 1 has no entry in the septic database "
                                         "septwq.dat, which gives none up to its end"};
       }},
      {"biozone area near 0",
       [](const fs::path& d) {
         set_line(d / "h8.sep", 6, "           1e-30    | BZ_AREA");
         return std::vector<std::string>{"h8.sep, line 6", "BZ_AREA"};
       }},
      {"septic file with its first value line written twice",
       [](const fs::path& d) {
         auto v = lines_of(d / "h8.sep");
         v.insert(v.begin() + 2, v[1]);
         write_lines(d / "h8.sep", v);
         // The values shift a line: the real of line 7 is read for the
         // whole number ISEP_TFAIL.
         return std::vector<std::string>{"h8.sep, line 7", "ISEP_TFAIL", "\"100.0\"",
                                         "written without a point"};
       }},
      {"negative septic effluent concentration",
       [](const fs::path& d) {
         auto v = lines_of(d / "septwq.dat");
         // Overwrites columns 13 to 20 with eight characters, so the fields after the
         // concentration do not move and the sign is the only damage.
         v[5].replace(12, 8, "-175.000");
         write_lines(d / "septwq.dat", v);
         return std::vector<std::string>{"septwq.dat, line 6", "SPTBODCONCS"};
       }},
      {"negative reservoir seepage conductivity",
       [](const fs::path& d) {
         set_line(d / "res1.res", 13, "          -0.500    | RES_K");
         return std::vector<std::string>{"res1.res, line 13", "RES_K"};
       }},
      {"negative consumptive use of the lake",
       [](const fs::path& d) {
         set_line(d / "res1.res", 34,
                  "     0.000     0.000     0.000     0.000    -0.010     0.020");
         return std::vector<std::string>{"res1.res, line 34", "WURESN, month 5"};
       }},
      {"principal-spillway area of 1e-38 ha (a lake deeper than any ocean)",
       [](const fs::path& d) {
         // The area is positive and would pass a sign check; the fault shows only in the depth it
         // implies. One cubic metre of water over 1e-38 ha, which is 1e-34 m2, would stand 1e34 m
         // deep.
         set_line(d / "res1.res", 7, "           1e-38    | RES_PSA");
         return std::vector<std::string>{"res1.res, line 7", "RES_PSA", "deeper"};
       }},
      {"lake larger than its watershed",
       [](const fs::path& d) {
         // Only the file name is expected here, without a line, because the limit compares the
         // lake with its watershed.
         set_line(d / "res1.res", 7, "      2147483647    | RES_PSA");
         return std::vector<std::string>{"res1.res", "larger than the watershed"};
       }},
      {"negative lake nitrate",
       [](const fs::path& d) {
         set_line(d / "res1.lwq", 14, "          -1.200    | RES_NO3C");
         return std::vector<std::string>{"res1.lwq, line 14", "RES_NO3C"};
       }},
      {"stream rate of 1e38 a day",
       [](const fs::path& d) {
         set_line(d / "reach1.swq", 16, "            1e38    | BC1");
         return std::vector<std::string>{"reach1.swq, line 16", "BC1"};
       }},
      {"light extinction of 1e-38 per metre",
       [](const fs::path& d) {
         set_line(d / "basins.wwq", 17, "           1e-38    | LIGHT_EXT_BASE");
         return std::vector<std::string>{"basins.wwq, line 17", "LIGHT_EXT_BASE"};
       }},
      {"water use from the shallow aquifer beyond all the water of the Earth",
       [](const fs::path& d) {
         set_line(d / "sub1.wus", 8,
                  "     0.000     0.000     0.000     0.000      1e38     0.000");
         return std::vector<std::string>{"sub1.wus, line 8", "WUSHAL, month 5"};
       }},
      {"negative constant nitrate load",
       [](const fs::path& d) {
         set_line(d / "sewage.cst", 7, "1500.0  0.045  4.5  1.2  -18.0  3.0  0.3  2.1  22.5");
         return std::vector<std::string>{"sewage.cst, line 7", "nitrate"};
       }},
      {"constant-load command with a drainage area of -99999",
       [](const fs::path& d) {
         // -99999 fills its six columns, 41 to 46, and touches the 0 before it. The record has to
         // be read by columns for the area to be found at all.
         const int n = set_line_holding(d / "fig.fig", "reccnst",
                                        " reccnst      11     7     1     0     0-99999");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "drainage area"};
       }},
      // Tabs in fixed-column records shift the fields after them.
      {"tab before the septic effluent flow",
       [](const fs::path& d) {
         set_line(d / "septwq.dat", 6,
                  "\t   0.227 175.000  70.000  70.000  60.000   0.200   0.000   9.800  10.000"
                  "   8.000");
         return std::vector<std::string>{"septwq.dat, line 6", "tab"};
       }},
      {"tab before the plant's years to maturity",
       [](const fs::path& d) {
         set_line(d / "plant.dat", 5, "   0.000\t50   0.000   0.650   0.100   0.400   0.200");
         return std::vector<std::string>{"plant.dat, line 5", "tab"};
       }},
      {"tab inside the pesticide database",
       [](const fs::path& d) {
         set_line(d / "pest.dat", 1, "  1Atrazine\t\t100.0 0.45     5.0    60.0 0.75     33.000");
         return std::vector<std::string>{"pest.dat, line 1", "tab"};
       }},
      {"tab inside a management operation",
       [](const fs::path& d) {
         // A tab counts as one character, so the operation code 3 stands in column 8, while in an
         // intact record such as that of the 30 February case it stands in column 18.
         set_line(d / "cornsoy.mgt", 32, "  4 28\t3    1           150.00000   0.20");
         return std::vector<std::string>{"cornsoy.mgt, line 32", "tab"};
       }},
      // Dates and years that no run has.
      {"no year simulated",
       [](const fs::path& d) {
         set_line(d / "file.cio", 8, "               0    | years simulated");
         return std::vector<std::string>{"file.cio, line 8", "number of years to simulate"};
       }},
      {"a one-year run whose last day comes before its first",
       [](const fs::path& d) {
         // With a single year both days belong to the same year, and day 100 comes before day 200.
         // In a longer run the last day belongs to a later year, so the same two numbers would be
         // in order; the year count must be set to 1 for this case.
         set_line(d / "file.cio", 8, "               1    | years simulated");
         set_line(d / "file.cio", 10, "             200    | first day of the first year");
         set_line(d / "file.cio", 11, "             100    | last day of the last year");
         return std::vector<std::string>{"file.cio, line 11", "last day of the last year"};
       }},
      {"a practice on 31 April after the run",
       [](const fs::path& d) {
         // The date must be refused even though its year, 2009, lies after the run: April has 30
         // days whatever the year.
         set_line(d / "h2.ops", 2,
                  "  4 31     2009  3    0   0   0.00     74.00000   0.60     0.00000     0.00"
                  "   0.00  0.00");
         return std::vector<std::string>{"h2.ops, line 2", "day of the practice"};
       }},
      {"a practice before the run holding back the one after it",
       [](const fs::path& d) {
         set_line(d / "h2.ops", 2,
                  "  5  1     1999  6    0   0   0.00     80.00000   0.00     0.00000     0.00"
                  "   0.00  0.00\n"
                  "  5  1     2002  3    0   0   0.00     74.00000   0.60     0.00000     0.00"
                  "   0.00  0.00");
         return std::vector<std::string>{"h2.ops, line 2", "year of the practice", "line 3"};
       }},
      {"a land-use update on 30 February",
       [](const fs::path& d) {
         set_line(d / "lup.dat", 1, "    1    2   30 2002 lu2002.dat");
         return std::vector<std::string>{"lup.dat, line 1", "day of the update"};
       }},
      {"a land-use update table that does not start at update 1",
       [](const fs::path& d) {
         set_line(d / "lup.dat", 1, "    2    6   15 2002 lu2002.dat");
         return std::vector<std::string>{"lup.dat, line 1", "update number", "no update 1"};
       }},
      {"a reservoir that begins to operate in month 13",
       [](const fs::path& d) {
         set_line(d / "res1.res", 3, "              13    | MORES");
         return std::vector<std::string>{"res1.res, line 3", "MORES"};
       }},
      {"a measured-precipitation day left out",
       [](const fs::path& d) {
         // The sample's own copy takes regular files only, so the files of the measured
         // subdirectory are brought in here. Overwriting is needed because some of them may have
         // the same name as a sample file already in the scratch directory.
         for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / "measured"))
           fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
         auto v = lines_of(d / "pcp1.pcp");
         v.erase(v.begin() + 6);  // 2005 day 3
         write_lines(d / "pcp1.pcp", v);
         return std::vector<std::string>{"pcp1.pcp, line 7", "record is of year 2005, day 4",
                                         "no record of year 2005, day 3"};
       }},
      // No output is written over a file the run reads, and no output file
      // is created before every input name is checked.
      {"a save file named like the master control file",
       [](const fs::path& d) {
         // Opening this save file for writing would empty the control file. The comparison after
         // the run covers file.cio too, so the refusal must come before the file is opened.
         const int n = set_line_holding(d / "fig.fig", "outlet.sav", "          file.cio");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "save file 1",
                                         "\"file.cio\" is a file the run reads"};
       }},
      {"a save file named like an object's file read before it",
       [](const fs::path& d) {
         const int n = set_line_holding(d / "fig.fig", "outlet.sav", "          reach2.rte");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "save file 1",
                                         "reach2.rte"};
       }},
      {"a save file named like an object's file read after it",
       [](const fs::path& d) {
         // After subbasin 1's command, whose store it saves; the constant
         // loads of lines 16-17 (now 18-19) read the file later.
         auto v = lines_of(d / "fig.fig");
         v.insert(v.begin() + 5, {" save          9     1     2     0     0",
                                  "          sewage.cst"});
         write_lines(d / "fig.fig", v);
         return std::vector<std::string>{"fig.fig, line 19", "recorded-load file",
                                         "save file 2", "line 7 of fig.fig"};
       }},
      {"a save file named like a measured-weather file of file.cio",
       [](const fs::path& d) {
         set_line(d / "file.cio", 42, "slr.slr");
         const int n = set_line_holding(d / "fig.fig", "outlet.sav", "          slr.slr");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n),
                                         "file.cio line 42"};
       }},
      {"a save file named like one of the run's own outputs",
       [](const fs::path& d) {
         const int n = set_line_holding(d / "fig.fig", "outlet.sav", "          output.rch");
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n), "save file 1",
                                         "the run's own output files"};
       }},
      {"two outputs of the configuration in one file",
       [](const fs::path& d) {
         // The closing command is overwritten by the new one, so it has to be put back after the
         // file name for the configuration to end as before.
         const int n = set_line_holding(d / "fig.fig", " finish",
                                        " saveconc     14    11     1     0     0");
         auto v = lines_of(d / "fig.fig");
         // The command stands on line n. Inserting at index n puts the file name on line n + 1,
         // the line the message must name, and the restored finish command on line n + 2.
         v.insert(v.begin() + n,
                  {"          outlet.sav", " finish        0     0     0     0     0"});
         write_lines(d / "fig.fig", v);
         return std::vector<std::string>{"fig.fig, line " + std::to_string(n + 1),
                                         "concentration file 1", "save file 1"};
       }},
      {"a reservoir's daily outflow file named like an output that exists",
       [](const fs::path& d) {
         // The file exists before the run and is part of the recorded contents, so the case also
         // checks that the user's text survives a run that would otherwise write its own
         // output.standard text over it.
         spill(d / "output.std", "a user's own record\n");
         set_line_holding(d / "res1.res", "IRESCO", "               3    | IRESCO");
         const int n = set_line_holding(d / "res1.res", "RESDAYO", "output.std   | RESDAYO");
         return std::vector<std::string>{"res1.res, line " + std::to_string(n),
                                         "daily outflow file", "output.std"};
       }},
      {"a land-use file named like an output that exists",
       [](const fs::path& d) {
         spill(d / "hyd.out", "kept\n");
         set_line(d / "lup.dat", 1, "    1    6   15 2002 hyd.out");
         return std::vector<std::string>{"lup.dat, line 1", "land-use file name"};
       }},
      // Values that would hang or trap on a later day.
      {"a time-step option above the codes",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 18, "               4    | TIME_STEP_OPTION");
         return std::vector<std::string>{"basins.bsn, line 18", "TIME_STEP_OPTION"};
       }},
      {"a time-step option below the codes",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 18, "              -1    | TIME_STEP_OPTION");
         return std::vector<std::string>{"basins.bsn, line 18", "TIME_STEP_OPTION"};
       }},
      // A blank line where a value is due moves the basin reader's values a
      // line down: the option it reads comes from line 19 while line 18
      // holds a good code. It is refused where it is read.
      {"a time-step option read from a later line than the sizing's",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 14, "");
         set_line(d / "basins.bsn", 17, "0.0");
         set_line(d / "basins.bsn", 19, "               5    | CRACK_FLOW_FLAG");
         return std::vector<std::string>{"basins.bsn, line 19", "TIME_STEP_OPTION"};
       }},
      {"monthly deposition without a deposition file",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 127, "               1    | ATMO_DEP_OPTION");
         return std::vector<std::string>{"basins.bsn, line 127", "ATMO_DEP_OPTION", "file.cio"};
       }},
      {"a land-use update giving an HRU twelve times its subbasin",
       [](const fs::path& d) {
         set_line(d / "lu2002.dat", 3, "    2   12.0000");
         return std::vector<std::string>{"lu2002.dat, line 3", "fraction of HRU 2"};
       }},
      {"a land-use update number beyond the table",
       [](const fs::path& d) {
         set_line(d / "lup.dat", 1, "99999    6   15 2002 lu2002.dat");
         return std::vector<std::string>{"lup.dat, line 1", "update number", "99999"};
       }},
      {"an operation code -c after an operation of code c",
       [](const fs::path& d) {
         // The minus sign takes the column before the digit, so -2 ends in column 18 like the 5 it
         // replaces. A lookup that ignored the sign would take it for code 2, which the schedule
         // has used earlier.
         const int n = set_line_holding(d / "cornsoy.mgt", " 10 15           5",
                                        " 10 15          -2");
         return std::vector<std::string>{"cornsoy.mgt, line " + std::to_string(n),
                                         "operation code"};
       }},
      {"an urban land type without its second line",
       [](const fs::path& d) {
         auto v = lines_of(d / "urban.dat");
         v.erase(v.begin() + 1);
         write_lines(d / "urban.dat", v);
         return std::vector<std::string>{"urban.dat, line 2", "second line of urban type 1"};
       }},
      // Database values that no plant, implement, chemical or town has:
      // each passed start-up and overflowed days later.
      {"a nitrogen fraction of the biomass above 1",
       [](const fs::path& d) {
         set_line(d / "plant.dat", 3,
                  "25 8 0.014 0.0016 1e38 0.0177 0.0138 0.0048 0.0018 0.0014");
         return std::vector<std::string>{"plant.dat, line 3", "PLTNFR(1)"};
       }},
      {"a leaf conductance whose canopy resistance leaves the real range",
       [](const fs::path& d) {
         // Resistance is the inverse of conductance: 1 / 1e-38 = 1e38, so any further factor above
         // about 3.4 leaves the range of a float. The value is positive and would pass a sign
         // check.
         set_line(d / "plant.dat", 9, "0.01 0.2 1e-38 4 0.75 8 660 34 0.05 0");
         return std::vector<std::string>{"plant.dat, line 9", "GSI"};
       }},
      {"a negative maximum canopy height",
       [](const fs::path& d) {
         set_line(d / "plant.dat", 2, "39 0.5 6 0.15 0.05 0.5 0.95 0.7 -1 2");
         return std::vector<std::string>{"plant.dat, line 2", "CHTMX"};
       }},
      {"a tillage mixing efficiency above 1",
       [](const fs::path& d) {
         set_line(d / "till.dat", 2,
                  "   2   FLDCULT           1.0E38         100.000          20.000");
         return std::vector<std::string>{"till.dat, line 2", "EFFMIX"};
       }},
      {"a pesticide application efficiency above 1",
       [](const fs::path& d) {
         set_line(d / "pest.dat", 1,
                  "  1Atrazine              100.0 0.45     5.0    60.0 1e38     33.000");
         return std::vector<std::string>{"pest.dat, line 1", "AP_EF"};
       }},
      {"a negative bacteria partition coefficient of a manure",
       [](const fs::path& d) {
         set_line(d / "fert.dat", 6,
                  "   6 BeefFM     0.010   0.004   0.030   0.007   0.990   0.000   25000000       -1.0");
         return std::vector<std::string>{"fert.dat, line 6", "BACTKDDB"};
       }},
      {"an urban directly connected impervious fraction above the impervious one",
       [](const fs::path& d) {
         set_line(d / "urban.dat", 1,
                  "  1 URHD Residential-High Density                                  0.000   "
                  "0.440");
         return std::vector<std::string>{"urban.dat, line 1", "FCIMP"};
       }},
      {"an urban nitrogen concentration beyond the solids themselves",
       [](const fs::path& d) {
         set_line(d / "urban.dat", 4,
                  "       0.240   0.180 225.000   0.750 550.000  1.0E38   7.200  98.0");
         return std::vector<std::string>{"urban.dat, line 4", "TPCONC"};
       }},
  };
  return c;
}

// Runs the real program once for each case, in a directory of its own. The order matters: copy the
// sample, damage it, record all contents, run, then compare. Recording after the edit makes the
// damaged files and the ones an edit adds the reference for "unchanged".
TEST(StartUpLimits, DamagedInputEndsNamingFileAndLineAndLeavesInputsAlone) {
  for (const Case& c : cases()) {
    // Adds the label of the case to each failure below, including those raised inside the edit by
    // set_line_holding.
    SCOPED_TRACE(c.what);
    okav_test::ScratchDir dir("startup_limits");
    for (const auto& e : fs::directory_iterator(OKAV_EXAMPLES))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename().string());
    // The edit must come before the contents are recorded, otherwise its own changes would be
    // reported as damage done by the run.
    const std::vector<std::string> expected = c.edit(dir.path());
    std::map<std::string, std::string> inputs;
    for (const auto& e : fs::directory_iterator(dir.path()))
      inputs[e.path().filename().string()] = slurp(e.path());

    // The program looks for its inputs in the working directory, so the shell changes to it first.
    // The redirections create console.txt and errors.txt there only after the contents were
    // recorded, so neither is compared. The quotes keep paths with blanks in one piece.
    const std::string cmd = "cd '" + dir.path().string() + "' && '" + OKAV_PROGRAM +
                            "' > console.txt 2> errors.txt";
    const int status = std::system(cmd.c_str());
    // The status is that of the shell. A POSIX shell reports a command stopped by a signal as an
    // exit status above 128, so a non-zero value alone does not tell a refusal from a crash; the
    // texts looked for below do.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string errors = slurp(dir / "errors.txt");
    // Each text must occur somewhere in the output, in no set order, so a message may be reworded
    // around them.
    for (const std::string& text : expected)
      EXPECT_NE(errors.find(text), std::string::npos) << "\"" << text << "\" not in: " << errors;
    // A case that gets past the input checks and traps in the arithmetic later may also end with a
    // non-zero status. This check makes sure the input was refused and the trap was never reached.
    EXPECT_EQ(errors.find("floating-point"), std::string::npos) << errors;
    // Walks through the recorded names only, so files the run creates are ignored, while an input
    // that was emptied or rewritten is reported by name.
    for (const auto& [name, text] : inputs)
      EXPECT_EQ(slurp(dir / name), text) << name << " changed";
  }
}

// A soil layer 1e37 mm deep, whose derived water and nutrient pools would
// overflow the reals, is refused at its line of the soil file before the
// initial state is derived, and every input is left as it was.  (What a trap
// while deriving names is held by the derivation's own tests.)
TEST(StartUpLimits, ProfileTooDeepToDeriveIsRefusedAtItsLine) {
  okav_test::ScratchDir dir("startup_limits");
  for (const auto& e : fs::directory_iterator(OKAV_EXAMPLES))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename().string());
  // The fourth layer ends at 1.0e37 mm, which a float can hold, so reading it succeeds. A factor
  // above about 34 would already pass the largest float, hence the need to refuse the depth
  // itself.
  set_line(dir / "clayloam.sol", 8,
           " Layer bottom depth (mm)         200.00      500.00     1000.00 1.0e37");
  const std::string before = slurp(dir / "clayloam.sol");
  const std::string cmd = "cd '" + dir.path().string() + "' && '" + OKAV_PROGRAM +
                          "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  const std::string errors = slurp(dir / "errors.txt");
  for (const char* text : {"clayloam.sol, line 8", "SOL_Z"})
    EXPECT_NE(errors.find(text), std::string::npos) << "\"" << text << "\" not in: " << errors;
  EXPECT_EQ(errors.find("floating-point"), std::string::npos) << errors;
  EXPECT_EQ(slurp(dir / "clayloam.sol"), before);
}

// Free-format lines keep taking tabs between their values and before their
// descriptions: the sample runs to its end with tabs on such lines.
TEST(StartUpLimits, TabsOnFreeFormatLinesAreAccepted) {
  okav_test::ScratchDir dir("startup_limits");
  for (const auto& e : fs::directory_iterator(OKAV_EXAMPLES))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename().string());
  // These three lines have the same kinds of tab that are refused in fixed-column records: before
  // a value, between values and before the description. Here the values are separated by blanks or
  // tabs and not by columns, so a tab moves nothing.
  set_line(dir / "h3.hru", 2, "\t0.2000\t| HRU_FR");
  set_line(dir / "sub1.gw", 5, "\t\t0.0480\t| ALPHA_BF");
  set_line(dir / "plant.dat", 2, "39\t0.5 6 0.15\t0.05 0.5 0.95 0.7 2.5 2");
  const std::string cmd = "cd '" + dir.path().string() + "' && '" + OKAV_PROGRAM +
                          "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(dir / "errors.txt");
  // The status alone would also accept a run that stopped early without an error, so the closing
  // message is required too.
  EXPECT_NE(slurp(dir / "console.txt").find("Execution successfully completed"),
            std::string::npos);
}

// The repeat count of a free-format value is read without overflow however
// many digits it has: it repeats the value into every item that is left.
TEST(StartUpLimits, HugeRepeatCountFillsTheRecord) {
  // The items start at 0, so a 7 in each of them can only come from the read.
  int a = 0, b = 0, c = 0;
  // The form r*c stands for the value c repeated r times. 123456789012345678 is far above the
  // 32-bit limit of 2147483647, and a wrapped count could come out negative or too small. Three
  // items are waiting, so three copies are used and the rest of the count has no effect.
  ASSERT_EQ(okav::io::read_list_str("123456789012345678*7", a, b, c), okav::io::ReadResult::Ok);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 7);
}

// An array whose element count or first-two-dimension stride has no 32-bit
// (or memory-sized) value is memory that cannot be had: the run ends naming
// the array instead of allocating a wrapped, smaller one.
TEST(StartUpLimits, ArrayBeyondAnyMemoryEndsNamingIt) {
  okav::set_fatal_throws(true);
  okav::Array2<float> a("HUGE_TEST");
  // 100000 x 100000 = 10000000000, which wraps to 1410065408 in 32 bits. The wrapped count is
  // positive and looks plausible, so a check for a negative size would miss it; the product has to
  // be tested before it is narrowed.
  const std::string m = okav_test::fatal_message([&] { a.allocate(100000, 100000); });
  // The switch is global to the test program, so it is turned back before the checks and does not
  // carry over into later tests.
  okav::set_fatal_throws(false);
  EXPECT_NE(m.find("HUGE_TEST"), std::string::npos) << m;
  EXPECT_FALSE(a.allocated());
}

// Opening an input under one of the run's output names is refused, so an
// input that is named only after the outputs are open is never read as the
// output that replaced it.
TEST(StartUpLimits, InputNamedLikeAnOutputIsRefusedWhenOpened) {
  okav_test::ScratchDir dir("startup_limits");
  // The names opened below are relative, so the working directory must be the scratch directory
  // for them to mean the file written here.
  dir.enter();
  spill(dir / "output.rch", "a user's file\n");
  okav::set_fatal_throws(true);
  // The three names test different things: an output name whose file exists, the same file spelt
  // with a leading "./", and a name with no file behind it here. The last one shows that the name
  // decides, not the existence of the file.
  for (const char* name : {"output.rch", "./output.rch", "hyd.out"}) {
    okav::io::InFile f;
    const std::string m = okav_test::fatal_message([&] { f.open(name); });
    EXPECT_NE(m.find("output files"), std::string::npos) << name << ": " << m;
  }
  okav::set_fatal_throws(false);
  okav::io::InFile f;
  // The name only begins like an output's, so it must not be refused. No such file was written,
  // and open reports that by returning false instead of ending the run.
  EXPECT_FALSE(f.open("output.rch.bak"));  // a name of its own is opened as usual
  EXPECT_EQ(slurp(dir / "output.rch"), "a user's file\n");
}

}  // namespace
