// The heading line of every record file stands over its records: on every
// print frequency (monthly, daily, yearly, daily with step records), with
// dated daily records, and on the daily, sub-daily and step-routed runs of
// the sample watershed, each heading label ends in the column where a field
// of every record ends, and the records hold no field the heading does not
// name.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& p) {
  std::vector<std::string> v;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) v.push_back(line);
  return v;
}

// The columns (counted from 1) where the fields of a record end.  A number
// ends where its digits (and exponent) end, also when the next field starts
// in the very next column; any other text ends at a blank.
std::vector<std::size_t> field_ends(const std::string& line) {
  std::vector<std::size_t> ends;
  std::size_t i = 0;
  const std::size_t n = line.size();
  auto digit = [&](std::size_t k) {
    return k < n && std::isdigit(static_cast<unsigned char>(line[k])) != 0;
  };
  while (i < n) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t k = i;
    if (line[k] == '-' || line[k] == '+') ++k;
    const std::size_t mantissa = k;
    while (digit(k)) ++k;
    if (k < n && line[k] == '.') ++k;
    while (digit(k)) ++k;
    const bool number = k > mantissa && (digit(k - 1) || line[k - 1] == '.') &&
                        (k - mantissa > 1 || line[mantissa] != '.');
    if (number) {
      if (k + 2 < n && (line[k] == 'E' || line[k] == 'e') &&
          (line[k + 1] == '+' || line[k + 1] == '-') && digit(k + 2)) {
        k += 2;
        while (digit(k)) ++k;
      }
    } else {
      k = i;
      while (k < n && line[k] != ' ') ++k;
    }
    ends.push_back(k);
    i = k;
  }
  return ends;
}

// The file's heading: its leading labels (parted by blanks) up to and
// including `anchor`, then labels of `width` columns each (one more for the
// printed positions wide_first..wide_last, whose fields start with a blank),
// then labels parted by blanks of any fields after the values.
struct Heading {
  const char* file;
  const char* anchor;
  int width;
  int wide_first = 0, wide_last = -1;
};

// Checks every record of `path` against its heading; `where` names the run.
void check_file(const fs::path& path, const Heading& h, const std::string& where) {
  SCOPED_TRACE(where + ", " + h.file);
  const std::vector<std::string> lines = lines_of(path);
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find(h.anchor) == std::string::npos) ++at;
  ASSERT_LT(at, lines.size()) << "no heading line";
  const std::string& heading = lines[at];
  std::vector<std::size_t> label_ends;
  const std::size_t lead = heading.find(h.anchor) + std::string(h.anchor).size();
  for (std::size_t e : field_ends(heading.substr(0, lead))) label_ends.push_back(e);
  std::size_t e = lead;
  for (int k = 1;; ++k) {
    const std::size_t w =
        static_cast<std::size_t>(h.width + (k >= h.wide_first && k <= h.wide_last ? 1 : 0));
    if (e + w > heading.size()) break;
    e += w;
    label_ends.push_back(e);
  }
  for (std::size_t t : field_ends(heading.substr(e))) label_ends.push_back(e + t);

  // Under step records (the DAY and DET columns) the yearly reach records
  // keep the one period field of the other print frequencies: they are
  // checked on the runs that print them under that heading.
  const bool steps = heading.find("   DAY   DET") != std::string::npos;
  int records = 0;
  for (std::size_t r = at + 1; r < lines.size(); ++r) {
    const std::string& rec = lines[r];
    if (rec.find_first_not_of(' ') == std::string::npos) continue;
    if (steps && rec.size() > 25 && std::atoi(rec.substr(19, 6).c_str()) > 366) continue;
    ++records;
    const std::vector<std::size_t> ends = field_ends(rec);
    std::string fault;
    for (std::size_t e : label_ends) {
      bool found = false;
      for (std::size_t f : ends) found = found || f == e;
      if (!found) {
        fault = "no field ends under the label ending in column " + std::to_string(e);
        break;
      }
    }
    std::size_t after_first = 0;
    for (std::size_t f : ends) after_first += f > label_ends.front() ? 1 : 0;
    if (fault.empty() && after_first != label_ends.size() - 1)
      fault = std::to_string(after_first + 1) + " fields under " +
              std::to_string(label_ends.size()) + " labels";
    if (!fault.empty()) {
      ADD_FAILURE() << "line " << r + 1 << ": " << fault << "\n  heading: " << heading
                    << "\n  record:  " << rec;
      return;
    }
  }
  EXPECT_GT(records, 0) << "no record under the heading";
}

const Heading kHeadings[] = {
    {"output.hru", "AREAkm2", 10, 67, 68}, {"output.sub", "AREAkm2", 10, 19, 19},
    {"output.rch", "AREAkm2", 12},         {"output.sed", "AREAkm2", 12},
    {"output.rsv", "RES  MON", 12},
};

// Sets line `number` of file.cio in `dir` to `value` in its number field.
void set_cio_value(const fs::path& dir, int number, int value) {
  const fs::path cio = dir / "file.cio";
  std::vector<std::string> lines = lines_of(cio);
  ASSERT_GE(static_cast<int>(lines.size()), number);
  std::string& line = lines[static_cast<std::size_t>(number - 1)];
  const std::size_t bar = line.find('|');
  ASSERT_NE(bar, std::string::npos);
  std::string field = std::to_string(value);
  line = std::string(16 - field.size(), ' ') + field + "    " + line.substr(bar);
  fs::remove(cio);  // a linked file.cio becomes the variant's own
  std::ofstream out(cio, std::ios::binary);
  for (const std::string& l : lines) out << l << "\n";
}

TEST(RecordHeadings, StandOverTheirRecordsOnEveryPrintFrequency) {
  struct Case {
    const char* variant;  // "" for the sample (daily step)
    int frequency;        // file.cio line 59
    int dated;            // file.cio line 85: dated daily records
  };
  std::vector<Case> cases;
  for (const char* variant : {"", "subdaily", "routing"})
    for (int frequency : {0, 1, 2, 3}) cases.push_back({variant, frequency, 0});
  cases.push_back({"", 1, 1});
  for (const Case& c : cases) {
    const std::string where = std::string("variant '") + c.variant + "', print frequency " +
                              std::to_string(c.frequency) + ", dated " + std::to_string(c.dated);
    SCOPED_TRACE(where);
    okav_test::ScratchDir dir("headings");
    dir.copy_sample();
    const fs::path run = dir / c.variant;
    set_cio_value(run, 59, c.frequency);
    set_cio_value(run, 85, c.dated);
    const std::string cmd =
        "cd '" + run.string() + "' && '" + OKAV_PROGRAM + "' > console.txt 2> errors.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (const Heading& h : kHeadings) check_file(run / h.file, h, where);
  }
}

}  // namespace
