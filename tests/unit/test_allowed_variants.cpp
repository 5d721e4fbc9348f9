// Inputs the layouts allow in more than one way: each line is written once
// in its plain form and once in an allowed variant (a comma between two
// free-format values, a note in the columns a fixed layout never reads, a
// sign parted from its digits, a value whose meaning is given for 0 or less
// or that ends a list) on copies of the sample, and the two runs write the
// same bytes in every record file, the start-up clock of the page headings
// aside.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "edited_copy.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

using edited_copy::lines_of;
using edited_copy::set_line;
using edited_copy::slurp;

struct Variant {
  const char* what;
  const char* sample;  // "" for the sample, else its variant's directory
  const char* file;
  int line;
  std::string plain;
  std::string variant;
};

// The management operation lines below keep their fields in columns 2-3,
// 5-6, 17-18, 20-23, 32-43, 45-50 and 52-62.
const std::vector<Variant>& variants() {
  static const std::vector<Variant> v = {
      {"a comma alone between an HRU number and its share", "landscape", "sub2u1.rtu", 15,
       "    9   0.999429    | HRU 9: share of the unit's area",
       "    9,0.999429    | HRU 9: share of the unit's area"},
      {"a year separator with a note after column 92", "", "cornsoy.mgt", 39, "",
       std::string(93, ' ') + "end of the corn year"},
      {"a year separator starred in column 1", "", "cornsoy.mgt", 39, "", "*"},
      {"a sign parted from the digits of a tillage implement", "", "cornsoy.mgt", 31,
       "  4 20           6    1", "  4 20           6 +  1"},
      {"a harvest efficiency of -1 on a harvest-only operation", "", "pasture.mgt", 33,
       "  6 15           7    0             1.00000",
       "  6 15           7    0            -1.00000"},
      {"a planting with a negative leaf area and a biomass never read", "", "cornsoy.mgt", 34,
       "  5  5           1    1          1700.00000",
       "  5  5           1    1          1700.00000  -1.00  -500.00000"},
      {"a pothole conductivity of -1, none given", "", "h1.hru", 39,
       "          0.0000    | POT_K: hydraulic conductivity of the pothole bed (mm/h)",
       "         -1.0000    | POT_K: hydraulic conductivity of the pothole bed (mm/h)"},
      {"a pesticide enrichment ratio of -1, the sediment's own", "", "crop.chm", 12,
       "         1           0.00           0.50           0.00",
       "         1           0.00           0.50          -1.00"},
      {"a negative band fraction ending the list of elevation bands", "", "sub3.sub", 18,
       "     0.3     0.4     0.3     0.0     0.0     0.0     0.0     0.0     0.0     0.0",
       "     0.3     0.4     0.3    -1.0     0.0     0.0     0.0     0.0     0.0     0.0"},
      // Read as two values, the record's two lines hold its 18 numbers.
      {"a comma alone between two loads on the first line of a two-line record", "",
       "sewage.cst", 7, "1500 0  4.5  1.2  18.0  3.0  0.3  2.1  22.5",
       "1500,0  4.5  1.2  18.0  3.0  0.3  2.1  22.5"},
      // Measured weather in fixed columns: a value inside its field is read
      // as written wherever its point stands.
      {"a rain depth with two decimals in a field of one", "measured", "pcp1.pcp", 5,
       "2005001.25E0  0.0", "2005001 0.25  0.0"},
      {"a rain depth left-aligned in its field", "measured", "pcp1.pcp", 5,
       "2005001  0.0  0.0", "2005001 0.0   0.0"},
      {"a routing-unit HRU number of 0, not given", "landscape", "sub2u1.rtu", 14,
       "    8   0.000571    | HRU 8: share of the unit's area",
       "    0   0.000571    | HRU 8: share of the unit's area"},
      {"a curve number of 99 on its scale, held at 98", "", "cornsoy.mgt", 11,
       "           98.00    | CN2: curve number for moisture condition II",
       "           99.00    | CN2: curve number for moisture condition II"},
      {"a flat slope of 0, held at the least slope", "", "h1.hru", 4,
       "          0.0001    | HRU_SLP: mean steepness of the slope (m/m)",
       "          0.0000    | HRU_SLP: mean steepness of the slope (m/m)"},
  };
  return v;
}

// Copies the sample (or its variant `sample`) into `dir`.
void copy_sample(const std::string& sample, const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / sample))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
}

// The files of a finished run, with the start-up clock of every page
// heading (columns 105-127 of the line after a "1" line) masked.
std::map<std::string, std::string> results_of(const fs::path& dir) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string text;
    std::string previous;
    for (std::string l : lines_of(e.path())) {
      if (previous == "1" && l.size() == 127 && l.compare(0, 4, "    ") == 0)
        l.replace(104, 23, std::string(23, '#'));
      text += l + "\n";
      previous = l;
    }
    m[e.path().filename().string()] = text;
  }
  return m;
}

// Runs the program in `dir` and gives its results, but for the console
// output (the start-up time it reports).
std::map<std::string, std::string> run_in(const fs::path& dir) {
  const std::string cmd =
      "cd '" + dir.string() + "' && '" + OKAV_PROGRAM + "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir / "errors.txt");
  auto results = results_of(dir);
  results.erase("console.txt");
  return results;
}

// Results of the unchanged sample and of its variants' directories, by
// directory: the plain form of most lines is the line the sample holds, and
// those plain runs are runs of the unchanged inputs, made once.
using UnchangedRuns = std::map<std::string, std::map<std::string, std::string>>;

std::map<std::string, std::string> run_with(const Variant& v, const std::string& text,
                                            const fs::path& dir, UnchangedRuns& unchanged) {
  copy_sample(v.sample, dir);
  set_line(dir / v.file, v.line, text);
  const bool as_sample = slurp(dir / v.file) == slurp(fs::path(OKAV_EXAMPLES) / v.sample / v.file);
  std::map<std::string, std::string> results;
  if (!as_sample) {
    results = run_in(dir);
  } else {
    auto found = unchanged.find(v.sample);
    if (found == unchanged.end()) found = unchanged.emplace(v.sample, run_in(dir)).first;
    results = found->second;
  }
  results.erase(v.file);  // the one input the two runs differ in
  return results;
}

TEST(AllowedVariants, EachRunsWithTheResultsOfItsPlainForm) {
  UnchangedRuns unchanged;
  for (const Variant& v : variants()) {
    SCOPED_TRACE(v.what);
    okav_test::ScratchDir scratch("allowed_variants");
    fs::create_directory(scratch / "plain");
    fs::create_directory(scratch / "variant");
    const auto plain = run_with(v, v.plain, scratch / "plain", unchanged);
    const auto variant = run_with(v, v.variant, scratch / "variant", unchanged);
    ASSERT_GT(plain.count("output.std"), 0u);
    for (const auto& [name, text] : plain) {
      const auto it = variant.find(name);
      ASSERT_NE(it, variant.end()) << name;
      EXPECT_TRUE(it->second == text) << name << " differs";
    }
    EXPECT_EQ(variant.size(), plain.size());
  }
}

}  // namespace
