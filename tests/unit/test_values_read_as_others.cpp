// Values the fixed columns would read as other numbers, database entries
// past the line at which a table ended, and records of HRUs the watershed
// does not have, run through the program on edits of the sample (and of its
// measured-weather variant): each run ends before the first simulated day
// with exactly the message that names the file and line where the mistake
// stands, its item and what to write there, and leaves the run directory as
// it was.  One table per family of readers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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
using edited_copy::write_lines;

struct Refusal {
  const char* what;
  const char* sample;  // "" for the sample, else its variant's directory
  std::function<void(const fs::path&)> edit;
  const char* message;  // the standard error of the run, whole
};

// `text` written over line `n` of `file` from column `col` (1-based), the
// line padded with blanks to reach it.
void put_at(const fs::path& file, int n, int col, const std::string& text) {
  auto v = lines_of(file);
  ASSERT_LE(n, static_cast<int>(v.size())) << file;
  std::string& l = v[static_cast<std::size_t>(n - 1)];
  const std::size_t at = static_cast<std::size_t>(col - 1);
  if (l.size() < at + text.size()) l.resize(at + text.size(), ' ');
  l.replace(at, text.size(), text);
  write_lines(file, v);
}

// A line inserted to stand before line `before`.
void insert_line(const fs::path& file, int before, const std::string& text) {
  auto v = lines_of(file);
  v.insert(v.begin() + (before - 1), text);
  write_lines(file, v);
}

std::map<std::string, std::string> files_of(const fs::path& dir) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(dir)) m[e.path().filename().string()] = slurp(e.path());
  return m;
}

void run_refused(const Refusal& c) {
  SCOPED_TRACE(c.what);
  okav_test::ScratchDir scratch("read_as_others");
  const fs::path run = scratch / "run";
  fs::create_directory(run);
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / c.sample))
    if (e.is_regular_file()) fs::copy_file(e.path(), run / e.path().filename().string());
  c.edit(run);
  const std::map<std::string, std::string> before = files_of(run);
  const std::string cmd = "cd '" + run.string() + "' && '" + OKAV_PROGRAM + "' > '" +
                          (scratch / "console.txt").string() + "' 2> '" +
                          (scratch / "errors.txt").string() + "'";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(slurp(scratch / "errors.txt"), std::string(" ERROR: ") + c.message + "\n");
  EXPECT_EQ(slurp(scratch / "console.txt").find("Executing year"), std::string::npos);
  EXPECT_EQ(files_of(run), before);
}

// Measured weather: values written one column narrower than their fields,
// whose edges then fall inside numbers.
TEST(ValuesReadAsOthers, MeasuredWeatherWrittenNarrowerThanItsFields) {
  const Refusal cases[] = {
      {"two rain depths written %4.1f", "measured",
       [](const fs::path& d) { set_line(d / "pcp1.pcp", 14, "2005010 8.510.2"); },
       "input file pcp1.pcp, line 14, item precipitation file 1 record value 1: the field in "
       "columns 8-12 holds \" 8.51\", whose decimal point stands in column 10 where the layout "
       "puts it in column 11, and a number goes on across the field's edge (a value written "
       "across its field's edge: the digits beyond it belong to the next field); write each "
       "value within its field's 5 columns"},
      {"two rain depths of two digits written %4.1f, the line ending in blanks", "measured",
       [](const fs::path& d) { set_line(d / "pcp1.pcp", 14, "200501010.310.2  "); },
       "input file pcp1.pcp, line 14, item precipitation file 1 record value 1: the field in "
       "columns 8-12 holds \"10.31\", whose decimal point stands in column 10 where the layout "
       "puts it in column 11, and a number goes on across the field's edge (a value written "
       "across its field's edge: the digits beyond it belong to the next field); write each "
       "value within its field's 5 columns"},
  };
  for (const Refusal& c : cases) run_refused(c);
}

// Database references: an entry past the line at which its table ended is
// refused where it is named, naming that line of the database.
TEST(ValuesReadAsOthers, DatabaseEntriesPastTheEndOfTheirTable) {
  const Refusal cases[] = {
      {"the routed pesticide past an empty line of pest.dat", "",
       [](const fs::path& d) {
         insert_line(d / "pest.dat", 2, "");
         set_line(d / "basins.bsn", 67, "               2    | ROUTED_PEST");
       },
       "input file basins.bsn, line 67, item ROUTED_PEST: the routed pesticide 2 has no entry "
       "in the pesticide database pest.dat: its table ends at line 2, an empty line, and no "
       "entry after it is read (take the empty line out)"},
      {"till.dat's last id moved into columns 5-7", "",
       [](const fs::path& d) {
         set_line(d / "till.dat", 2,
                  "     2 FLDCULT            0.300         100.000          20.000");
       },
       "input file cornsoy.mgt, line 40, item tillage: tillage 2 has no entry in the tillage "
       "database till.dat: its table ends at line 2, whose id is 0 or blank, and no entry after "
       "it is read (is the id out of its columns?)"},
      {"a plant past an empty line of plant.dat, named by a planting", "",
       [](const fs::path& d) { insert_line(d / "plant.dat", 6, ""); },
       "input file cornsoy.mgt, line 41, item plant: plant 2 has no entry in the plant "
       "database plant.dat: its table ends at line 6, an empty line, and no entry after it is "
       "read (take the empty line out)"},
  };
  for (const Refusal& c : cases) run_refused(c);
}

// Management operations: a parameter moved wholly out of its field into a
// column between the fields, which would leave it 0; a number running
// into such a column beside a blank field, which may be that field's.
TEST(ValuesReadAsOthers, OperationParametersInTheColumnsBetweenTheFields) {
  // cornsoy.mgt line 37: irrigation on 10 July, 25 mm from source 2 (code
  // in parameter 2, columns 25-27), number 2 in parameter 10.
  const std::string irrigation =
      "  7 10           2                 25.00000            0.80000 0.10                        2";
  struct Column {
    int column;
    const char* item;
    const char* columns;
  };
  // The first blank field beside the column is named.
  const Column columns[] = {
      {16, "heat-unit fraction", "8-15"}, {24, "parameter 1", "20-23"},
      {28, "parameter 2", "25-27"},       {31, "parameter 3", "29-30"},
      {44, "parameter 4", "32-43"},       {51, "parameter 5", "45-50"},
      {63, nullptr, nullptr},             {68, "parameter 7", "64-67"},
      {75, "parameter 8", "69-74"},
  };
  std::vector<Refusal> cases;
  std::vector<std::string> messages;
  messages.reserve(std::size(columns));
  for (const Column& c : columns) {
    // Beside the efficiency 0.80000 of parameter 6 the 4 of column 63 may
    // be its last digit or parameter 7's, whose columns are blank.
    messages.push_back(
        c.item ? "input file cornsoy.mgt, line 37, item " + std::string(c.item) +
                     ": the number \"4\" stands in column " + std::to_string(c.column) +
                     ", which no field reads, beside its field's columns " + c.columns +
                     ", which are blank (a number written out of its field's columns): write "
                     "it within columns " + c.columns
               : "input file cornsoy.mgt, line 37, item parameter 6: the number \"0.800004\" is "
                 "written across the edge of its field, columns 52-62, into column 63, which no "
                 "field reads: the field holds \"0.80000\" alone and is read as that; write the "
                 "number within columns 52-62; or, where \"4\" in column 63 is parameter 7's, "
                 "whose columns 64-67 are blank, write it within those");
    const int column = c.column;
    cases.push_back({"a 4 in column", "",
                     [irrigation, column](const fs::path& d) {
                       set_line(d / "cornsoy.mgt", 37, irrigation);
                       // Parameters 4 and 7 filled, the fields beside the
                       // column left blank.
                       if (column == 44) put_at(d / "cornsoy.mgt", 37, 32, "            ");
                       if (column == 63 || column == 68)
                         put_at(d / "cornsoy.mgt", 37, 64, "    ");
                       put_at(d / "cornsoy.mgt", 37, column, "4");
                     },
                     messages.back().c_str()});
  }
  cases.push_back(
      {"a fertiliser number one column right, in the column after its field", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 32, "  4 28           3     3          150.00000   0.20");
       },
       "input file cornsoy.mgt, line 32, item parameter 1: the number \"3\" stands in column 24, "
       "which no field reads, beside its field's columns 20-23, which are blank (a number "
       "written out of its field's columns): write it within columns 20-23"});
  cases.push_back(
      {"a fertiliser number two columns right, in the next field", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 32, "  4 28           3      3         150.00000   0.20");
       },
       "input file cornsoy.mgt, line 32, item fertiliser: the fertiliser number 0 lies outside "
       "the database's entries 1 to 6: its columns 20-23 are blank, and a digit stands in column "
       "25, in the next field (parameter 2) (a number written out of its columns?): write the "
       "fertiliser number within columns 20-23"});
  cases.push_back(
      {"a fertiliser amount against a blank surface share", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 32, "  4 28           3    1           150.000002");
       },
       "input file cornsoy.mgt, line 32, item parameter 4: the number \"150.000002\" is written "
       "across the edge of its field, columns 32-43, into column 44, which no field reads: the "
       "field holds \"150.00000\" alone and is read as that; write the number within columns "
       "32-43; or, where \"2\" in column 44 is parameter 5's, whose columns 45-50 are blank, "
       "write it within those"});
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.message);
    run_refused(c);
  }
}

// Soil chemical file: a value split across the edge of the last layer the
// HRU's soil has, whose rest the next field takes for a layer it lacks.
TEST(ValuesReadAsOthers, SoilChemicalValueSplitAcrossALayersEdge) {
  const Refusal cases[] = {
      {"1.50 across the edge of layers 3 and 4 of the nitrate record", "",
       [](const fs::path& d) {
         set_line(d / "crop.chm", 4, " nitrate N (mg/kg)                 8.00        4.00");
         put_at(d / "crop.chm", 4, 62, "1.50");
       },
       "input file crop.chm, line 4, item SOL_NO3, layer 3: the number \"1.50\" is written across "
       "the edge between the fields of layer 3 (columns 52-63) and layer 4 (columns 64-75), "
       "which read \"1.\" and \"50\": write each layer's value within its 12 columns"},
      {"a percolation coefficient across the edge of layers 1 and 2", "",
       [](const fs::path& d) {
         set_line(d / "crop.chm", 8,
                  " P percolation coefficient        10.0010.00       10.00       10.00");
       },
       "input file crop.chm, line 8, item PPERCO_SUB, layer 1: the number \"10.0010.00\" is "
       "written across the edge between the fields of layer 1 (columns 28-39) and layer 2 "
       "(columns 40-51), which read \"10.00\" and \"10.00\": write each layer's value within its "
       "12 columns"},
  };
  for (const Refusal& c : cases) run_refused(c);
}

// Land-use files: a record after the last HRU's.
TEST(ValuesReadAsOthers, LandUseRecordsOfHrusTheWatershedLacks) {
  const Refusal cases[] = {
      {"fractions of two HRUs more than the watershed has", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "lu2002.dat");
         v.push_back("   13    0.1000");
         v.push_back("   14    0.1000");
         write_lines(d / "lu2002.dat", v);
       },
       "input file lu2002.dat, line 14, item record past the last HRU: the land-use file of "
       "update 1 (lup.dat line 1) holds a record after that of HRU 12 (line 13), the "
       "watershed's last: the watershed has 12 HRUs, and its last subbasin, 3, has 3 HRUs (HRUs "
       "10 to 12); a land-use file gives one record per HRU of the watershed, in HRU order"},
  };
  for (const Refusal& c : cases) run_refused(c);
}

}  // namespace
