// The column dictionaries of the sample watershed (hru.dat, sub.dat,
// rch.dat, rsv.dat), printing monthly, daily and yearly: each places every
// heading it lists at one offset from the heading line of its record file,
// and every record holds a whole number in each field so placed. A
// dictionary that missed a blank the records put before a value would place
// that value and every one after it a column off.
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

struct Entry {
  std::string heading;
  int first = 0, width = 0;
};

std::vector<Entry> dictionary(const fs::path& p) {
  std::vector<Entry> v;
  for (const std::string& l : lines_of(p)) {
    EXPECT_EQ(l.size(), 36u) << p << ": " << l;
    if (l.size() != 36u) continue;
    const int width = std::stoi(l.substr(32, 4));
    v.push_back({l.substr(0, static_cast<std::size_t>(width)), std::stoi(l.substr(24, 4)), width});
  }
  return v;
}

// A value field as the records write it: blanks, then a number that runs to
// the field's last column.
bool whole_number(const std::string& field) {
  if (field.empty() || field.back() == ' ') return false;
  const std::size_t start = field.find_first_not_of(' ');
  const std::string text = field.substr(start);
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

struct RecordFile {
  const char* dictionary;
  const char* records;
  const char* labels;  // the start of its heading line
};

void check_file(const fs::path& run, const RecordFile& f, const std::string& at) {
  SCOPED_TRACE(at + ": " + f.dictionary + " and " + f.records);
  const std::vector<Entry> entries = dictionary(run / f.dictionary);
  ASSERT_FALSE(entries.empty());
  const std::vector<std::string> lines = lines_of(run / f.records);
  std::size_t h = 0;
  while (h < lines.size() && lines[h].rfind(f.labels, 0) != 0) ++h;
  ASSERT_LT(h, lines.size()) << "no heading line";
  const std::string& heading = lines[h];
  std::vector<std::string> records;
  for (std::size_t k = h + 1; k < lines.size(); ++k)
    if (!lines[k].empty()) records.push_back(lines[k]);
  ASSERT_FALSE(records.empty());

  // The offset of the first entry, found where its heading stands.
  const std::size_t found = heading.find(entries[0].heading);
  ASSERT_NE(found, std::string::npos) << entries[0].heading;
  const int offset = static_cast<int>(found) + 1 - entries[0].first;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const auto column = static_cast<std::size_t>(e.first + offset - 1);
    const auto w = static_cast<std::size_t>(e.width);
    ASSERT_LE(column + w, heading.size()) << e.heading;
    EXPECT_EQ(heading.substr(column, w), e.heading)
        << "entry " << i + 1 << " (first column " << e.first << ") is not at offset " << offset;
    int misplaced = 0;
    for (const std::string& r : records)
      if (r.size() < column + w || !whole_number(r.substr(column, w))) ++misplaced;
    EXPECT_EQ(misplaced, 0) << "entry " << i + 1 << " '" << e.heading << "' at column "
                            << column + 1 << ": " << misplaced << " of " << records.size()
                            << " records hold no whole number there, e.g. '"
                            << records.back().substr(column, w) << "'";
  }
}

TEST(ColumnDictionaries, PlaceEveryFieldAtOneOffsetFromTheRecordsAtEveryPrintFrequency) {
  const RecordFile files[] = {{"hru.dat", "output.hru", "LULC  HRU"},
                              {"sub.dat", "output.sub", "       SUB"},
                              {"rch.dat", "output.rch", "       RCH"},
                              {"rsv.dat", "output.rsv", "           RES"}};
  for (const char* frequency : {"0", "1", "2"}) {
    const std::string at = std::string("print frequency ") + frequency;
    okav_test::ScratchDir run("dictionaries");
    for (const auto& e : fs::directory_iterator(OKAV_EXAMPLES))
      if (e.is_regular_file()) fs::copy_file(e.path(), run / e.path().filename().string());
    const fs::path cio = run / "file.cio";
    ASSERT_NE(lines_of(cio).at(58).find("print frequency"), std::string::npos);
    edited_copy::set_line(cio, 59, std::string("               ") + frequency +
                                       "    | print frequency: 0 monthly, 1 daily, 2 yearly");
    const std::string cmd = "cd '" + run.path().string() + "' && '" + OKAV_PROGRAM +
                            "' > console.txt 2> errors.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << at << ": " << edited_copy::slurp(run / "errors.txt");
    for (const RecordFile& f : files) check_file(run.path(), f, at);
  }
}

}  // namespace
