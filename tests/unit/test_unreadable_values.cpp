// A value a database, a fixed-column file or a free-format record cannot
// read as a number (a word, a quote, nan, inf, a number with a stray letter,
// an integer written with a point) is refused at start-up, naming the file,
// the line, the item and the value as written, in every reader alike; a
// blank field and a number with a D exponent still read.  Each case edits a
// copy of the sample and runs the program on it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "edited_copy.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

using edited_copy::lines_of;
using edited_copy::set_line;
using edited_copy::slurp;
using edited_copy::spill;

void copy_sample(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES)))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
}

int run_program(const fs::path& dir) {
  const std::string cmd =
      "cd '" + dir.string() + "' && '" + OKAV_PROGRAM + "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes `text` over columns col.. of line `n` of a file (the line padded
// with blanks where it is shorter).
void put(const fs::path& p, int n, int col, const std::string& text) {
  std::string line = lines_of(p).at(static_cast<std::size_t>(n - 1));
  const std::size_t at = static_cast<std::size_t>(col - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
  set_line(p, n, line);
}

// The value after the `k`-th blank-separated word (0-based) of line `n`
// replaced by `text`.
void put_word(const fs::path& p, int n, int k, const std::string& text) {
  const std::string line = lines_of(p).at(static_cast<std::size_t>(n - 1));
  std::size_t pos = 0;
  for (int w = 0;; ++w) {
    pos = line.find_first_not_of(' ', pos);
    ASSERT_NE(pos, std::string::npos) << p << " line " << n;
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    if (w == k) {
      set_line(p, n, line.substr(0, pos) + text + line.substr(end));
      return;
    }
    pos = end;
  }
}

struct Case {
  const char* file;
  int line;
  int col;  // 0: free format, `word` the value's place
  int word;
  const char* text;
  const char* item;
};

// Runs the sample with the case's value written into a copy of it in `dir`;
// the run must fail, and its error text is returned.
std::string refusal_of(const fs::path& dir, const Case& c) {
  copy_sample(dir);
  const fs::path p = dir / c.file;
  if (c.col > 0)
    put(p, c.line, c.col, c.text);
  else
    put_word(p, c.line, c.word, c.text);
  EXPECT_GT(run_program(dir), 0);
  return slurp(dir / "errors.txt");
}

TEST(UnreadableValues, RefusedNamingFileLineItemAndValue) {
  const Case cases[] = {
      // Free-format records of the plant database.
      {"plant.dat", 2, 0, 0, "ab", "BIO_E"},
      {"plant.dat", 3, 0, 1, "8x", "T_BASE"},
      {"plant.dat", 4, 0, 2, "'0.006'", "GSI"},
      {"plant.dat", 1, 0, 2, "4.", "IDC"},
      // Fixed columns of the databases.
      {"plant.dat", 5, 1, 0, "     nan", "BIO_LEAF"},
      {"plant.dat", 5, 9, 0, "   2.", "MAT_YRS"},
      {"till.dat", 1, 24, 0, "     abc", "EFFMIX"},
      {"till.dat", 2, 1, 0, "  x2", "ID"},
      {"fert.dat", 3, 14, 0, "     inf", "FMINN"},
      // An entry no management operation names: the file is malformed.
      {"fert.dat", 4, 22, 0, "     abc", "FMINP"},
      {"pest.dat", 1, 21, 0, "    1.0e2x", "SKOC"},
      {"urban.dat", 2, 5, 0, "     abc", "CURBDEN"},
      {"septwq.dat", 6, 5, 0, "    0.2a", "SPTQS"},
      // Fixed-column object files: layer records, practices, water use,
      // snow bands, the reach's monthly erodibility.
      {"crop.chm", 4, 28, 0, "         abc", "SOL_NO3"},
      {"h2.ops", 2, 36, 0, "         abc", "R8"},
      {"sub1.wus", 4, 1, 0, "       abc", "WUPND, month 1"},
      {"sub3.sno", 2, 1, 0, "     abc", "SUB_SFTMP, band 1"},
      {"reach1.rte", 24, 1, 0, "    ab", "CH_ERODMO(1)"},
      // A free-format pesticide record of a soil chemical file.
      {"crop.chm", 12, 0, 1, "abc", "PLT_PST"},
      // Free-format records read from a line in hand: a land-use update's
      // fraction, a pond's particle diameter.
      {"lu2002.dat", 3, 0, 1, "0.3O00", "fraction of HRU 2"},
      {"sub1.pnd", 25, 0, 0, "nan", "particle diameter"},
      // An entry's id that the sizing of the database cannot read, refused at
      // the database's line rather than where the entry is named.
      {"pest.dat", 2, 1, 0, "abc", "ID"},
      {"plant.dat", 36, 0, 0, "abc", "ID"},
      // A number beyond the largest real, in a free-format and a fixed-column
      // item; a lone whole-number item of a land-use file written with a point.
      {"basins.wwq", 5, 0, 0, "1e39", "ALGAE_N_FRAC"},
      {"fert.dat", 1, 62, 0, "       1e39", "BACTLPDB"},
      {"lu2002.dat", 3, 0, 0, "2.5", "HRU number"},
      // The pond file's values named by their items.
      {"sub1.pnd", 3, 0, 0, "abc", "PND_FR"},
      {"sub1.pnd", 30, 0, 0, "abc", "WET_NSA"},
      {"sub1.pnd", 39, 0, 0, "abc", "PSETLW2"},
      // A number written across the edge of its field into a column no
      // field reads: the field alone would hold another value.
      {"cornsoy.mgt", 32, 31, 0, "150.00000    ", "parameter 4"},
      {"till.dat", 1, 24, 0, "    0.955", "EFFMIX"},
      {"crop.chm", 4, 27, 0, "100000000.00 ", "SOL_NO3, field 1 of"},
      {"clayloam.sol", 9, 27, 0, "123456789.40 ", "SOL_BD, field 1 of"},
      {"urban.dat", 1, 74, 0, "   0.445", "FCIMP"},
      {"urban.dat", 2, 62, 0, "  98.5", "URBCN2"},
      {"pest.dat", 1, 57, 0, "     9.8D+01", "PST_WSOL"},
      {"fert.dat", 1, 75, 0, "       0.5", "BACTKDDB"},
      // The whole number moved out of its field, which is left blank; a
      // station value and a month of the weather generator.
      {"till.dat", 1, 1, 0, "    1", "ID"},
      {"lup.dat", 1, 1, 0, "     1   6", "columns 6-10"},
      // A management operation's month and day moved wholly into the columns
      // beside their fields, which would leave the operation undated; a
      // land-use update's year moved one column right, read as its first
      // three digits.
      {"soycorn.mgt", 40, 2, 0, "  5", "month"},
      {"soycorn.mgt", 40, 5, 0, "  6", "day"},
      {"lup.dat", 1, 16, 0, "  2002", "year of the update"},
      {"sub3.wgn", 3, 12, 0, "236.000 ", "WELEV"},
      {"sub1.wgn", 5, 67, 0, "  12.345", "field 12 of 12"},
      // A number begun in the last column of the name before its field.
      {"fert.dat", 1, 13, 0, "1.000    ", "FMINN"},
      {"pest.dat", 1, 20, 0, "100.0      ", "SKOC"},
      // A number against the bar of its line's description.
      {"basins.bsn", 16, 0, 0, "1.000|", "INIT_SW_FRAC"},
      {"h1.hru", 3, 0, 0, "60.0000|", "SLSUBBSN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
    okav_test::ScratchDir dir("unreadable_values");
    const std::string errors = refusal_of(dir.path(), c);
    std::string value(c.text);
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of(' ') + 1);
    for (const std::string& want :
         {std::string(c.file) + ", line " + std::to_string(c.line), std::string(c.item),
          "\"" + value + "\""})
      EXPECT_NE(errors.find(want), std::string::npos) << "\"" << want << "\" not in: " << errors;
    // Refused at start-up: no result file is written.
    EXPECT_FALSE(fs::exists(dir.path() / "output.std"));
  }
}

// A whole number written with a point in a database, free-format or in
// fixed columns, is refused in the words every reader of a whole number
// gives it, as the one-value-per-line files do.
TEST(UnreadableValues, WholeNumbersWrittenWithAPointGetTheWholeNumberRefusal) {
  const Case cases[] = {
      {"plant.dat", 1, 0, 2, "4.", "IDC"},
      {"plant.dat", 5, 9, 0, "  2.0", "MAT_YRS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
    okav_test::ScratchDir dir("unreadable_values");
    const std::string errors = refusal_of(dir.path(), c);
    EXPECT_NE(errors.find(c.item), std::string::npos) << errors;
    EXPECT_NE(errors.find("is no whole number: the layout holds an integer there, written "
                          "without a point"),
              std::string::npos)
        << errors;
  }
}

// A number written against the bar that begins its line's description is
// told that a blank before the bar is all that is missing, for a real and a
// whole-number item alike.
TEST(UnreadableValues, ANumberAgainstTheDescriptionBarIsToldTheMissingBlank) {
  const Case cases[] = {
      {"basins.bsn", 16, 0, 0, "1.000|", "INIT_SW_FRAC"},
      {"basins.bsn", 103, 0, 0, "0|", "CARBON_OPTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
    okav_test::ScratchDir dir("unreadable_values");
    const std::string errors = refusal_of(dir.path(), c);
    std::string number(c.text);
    number.pop_back();
    EXPECT_NE(errors.find("a blank before the bar is all that is missing; write \"" + number +
                          " |\""),
              std::string::npos)
        << errors;
  }
}

// An optional layer line of a soil file (electrical conductivity) read the
// same way.
TEST(UnreadableValues, OptionalSoilLayerLineRefused) {
  okav_test::ScratchDir dir("unreadable_values");
  copy_sample(dir.path());
  const fs::path p = dir.path() / "clayloam.sol";
  spill(p, slurp(p) + " Electrical conductivity          0.00         abc        0.00        0.00\n");
  EXPECT_GT(run_program(dir.path()), 0);
  const std::string errors = slurp(dir.path() / "errors.txt");
  EXPECT_NE(errors.find("clayloam.sol, line 19"), std::string::npos) << errors;
  EXPECT_NE(errors.find("SOL_EC"), std::string::npos) << errors;
  EXPECT_NE(errors.find("field 2 of"), std::string::npos) << errors;
  EXPECT_NE(errors.find("\"abc\""), std::string::npos) << errors;
}

// A D exponent, a leading plus, a blank field and a value left-aligned in
// its field are numbers of the layout: the run goes on.
TEST(UnreadableValues, PlausibleFormsStillRun) {
  okav_test::ScratchDir dir("unreadable_values");
  copy_sample(dir.path());
  put(dir.path() / "till.dat", 1, 24, " 9.5D-01");
  put(dir.path() / "pest.dat", 1, 21, "+100.0    ");
  put(dir.path() / "fert.dat", 3, 22, "        ");
  put_word(dir.path() / "plant.dat", 2, 1, "5.0D-01");
  // A note parted from the last field by a blank.
  put(dir.path() / "till.dat", 2, 64, " (a note)");
  // Zeros past the decimals a field holds: "0." and "0.0" are one value,
  // "0.95" and "0.950", "98." and "98.0".
  put(dir.path() / "fert.dat", 1, 75, "       0.0");
  put(dir.path() / "till.dat", 1, 24, "    0.950");
  put(dir.path() / "urban.dat", 1, 74, "   0.440");
  put(dir.path() / "urban.dat", 2, 62, "  98.0");
  EXPECT_EQ(run_program(dir.path()), 0) << slurp(dir.path() / "errors.txt");
}

}  // namespace
