// Heads of the record files (page heading, title block and the column
// heading line in the form the print switches choose), the column
// dictionaries, the pesticide heading and the headings of the urban BMP
// records.
#include <string>

#include "io/blank_first_fields.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/page_heading.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* kHruPeriodLabels = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2";
// The dated period field (month, day, year) ends with a blank before the
// area, which the dated labels count.
constexpr const char* kHruDatedLabels = "LULC  HRU       GIS  SUB  MGT MO DA   YR    AREAkm2";
constexpr const char* kSubPeriodLabels = "       SUB      GIS  MON   AREAkm2";
constexpr const char* kSubDatedLabels = "       SUB      GIS MO DA   YR    AREAkm2";
constexpr const char* kRchPeriodLabels = "       RCH      GIS   MON     AREAkm2";
constexpr const char* kRchDatedLabels = "       RCH      GIS  MO DA   YR      AREAkm2";
constexpr const char* kRchSubdailyLabels = "       RCH      GIS   DAY   DET     AREAkm2";
constexpr const char* kRsvLabels = "           RES  MON";

// The heading text of a 13-character slot in its w-column field.
void append_heading(std::string& line, const Text<13>& entry, int w) {
  line.append(entry.view().substr(0, static_cast<size_t>(w)));
}

// The printed positions whose value field starts with a blank
// (io/blank_first_fields.hpp): their headings take the blank too.
using io::BlankFirstFields;
constexpr BlankFirstFields kHruBlankFirst = io::HRU_BLANK_FIRST;
constexpr BlankFirstFields kSubBlankFirst = io::SUB_BLANK_FIRST;

// Two empty lines, then the leading labels, the headings of the codes listed
// in codes(1..count) (all of the table when codes is null) and the labels of
// any fields the records add after their values.
void write_heading_line(io::OutFile& f, const char* labels, const Array1<Text<13>>& table, int w,
                        const Array1<int>* codes, int count, BlankFirstFields blank_first = {},
                        const char* trailing = "") {
  std::string line(labels);
  for (int i = 1; i <= count; ++i) {
    if (blank_first.holds(i)) line.push_back(' ');
    append_heading(line, table(codes ? (*codes)(i) : i), w);
  }
  line.append(trailing);
  f.write_line("");
  f.write_line("");
  f.write_line(line);
}

void write_head(io::OutFile& f) {
  write_page_heading(f);
  write_title_block(f);
}

// One dictionary line per selected code: heading, its first column and width.
void write_dictionary(io::OutFile& f, const Array1<Text<13>>& table, const Array1<int>& first,
                      const Array1<int>& codes, int count, int w) {
  static const io::Format entry("(a12,12x,i4,4x,i4)");
  for (int i = 1; i <= count; ++i) {
    const int c = codes(i);
    f.write_fmt(entry, table(c).view().substr(0, 12), first(c), w);
  }
  f.close();
}

// The four heading lines of output.pst for the pesticides in use; a line
// holds at most 125 pesticides and continues with the repeated part only.
void write_pesticide_heading(io::OutFile& f) {
  constexpr int per_line = 125;
  const int n = PEST_USED_COUNT;
  f.write_line("Pesticide loadings to main channel by HRU");
  f.write_line("");
  std::string line = "Pesticide #";
  for (int j = 1; j <= n; ++j) {
    if (j > 1 && (j - 1) % per_line == 0) {
      line.pop_back();  // the trailing blank of the last group
      f.write_line(line);
      line.clear();
    }
    for (int twice = 0; twice < 2; ++twice) {
      line.append(18, ' ');
      io::put_i(line, NPNO(j), 3);
      line.push_back(' ');
    }
  }
  if (n > 0) line.pop_back();
  f.write_line(line);
  line = "Pesticide name:      ";
  for (int j = 1; j <= n; ++j) {
    if (j > 1 && (j - 1) % per_line == 0) {
      line.pop_back();
      f.write_line(line);
      line.clear();
    }
    for (int twice = 0; twice < 2; ++twice) {
      io::put_a(line, PNAME(NPNO(j)).view(), 16);
      line.push_back(' ');
    }
  }
  if (n > 0) line.pop_back();
  f.write_line(line);
  line = "    GISnum YEAR MON";
  if (n > 0) line.append(7, ' ');
  for (int j = 1; j <= n; ++j) {
    if (j > 1 && (j - 1) % per_line == 0) {
      f.write_line(line);  // its last group's 8 blanks write nothing
      line.clear();
    } else if (j > 1) {
      line.append(8, ' ');
    }
    line.append("SOLUBLE mg       SORBED mg");
  }
  f.write_line(line);
}

void write_bmp_headings() {
  static const io::Format sedfil_labels("(5a6,12a12)");
  static const io::Format ri_labels("(5a6,6a12)");
  io::OutFile& sf = io::SEDFIL_BMP_FILE;
  sf.write_line("SED-FIL Basins output");
  sf.write_line(std::string(30, '-') + "   " + std::string(22, '-') + " Sedimentation Pond " +
                std::string(26, '-') + "   " + std::string(28, '-') + " Sand Filter " +
                std::string(25, '-'));
  sf.write_fmt(sedfil_labels, "year", "day", "time", "sub", "SFnum", "inflw(m3)", "outflw(m3)",
               "bypass(m3)", "sedin(kg)", "sedout(kg)", "sbypass(kg)", "inflw(m3)", "outflw(m3)",
               "bypass(m3)", "sedin(kg)", "sedout(kg)", "sbypass(kg)");
  io::OutFile& ri = io::RI_BMP_FILE;
  ri.write_line("Retention-Irrigation output");
  ri.write_fmt(ri_labels, "year", "day", "time", "sub", "RInum", "inflw(m3)", "qbypass(m3)",
               "pmpflw(m3)", "sedin(kg)", "sbypass(kg)", "pmpsed(kg)");
}

}  // namespace

void HEADOUT() {
  HEADER();
  const bool second_set = RUN_VARIANT_OPTION == 1;

  // HRU records.
  write_head(io::HRU_OUT_FILE);
  if (DAILY_PRINT_FORCE_FLAG == 0) {
    write_heading_line(io::HRU_OUT_FILE, kHruPeriodLabels, HEDS, 10, &IPDVAS, HRU_OUT_COUNT,
                       kHruBlankFirst);
  } else if (DAILY_PRINT_FORCE_FLAG == 1) {
    write_heading_line(io::HRU_OUT_FILE, kHruDatedLabels, HEDS, 10, &IPDVAS, HRU_OUT_COUNT,
                       kHruBlankFirst);
  }
  if (second_set) {
    write_head(io::HRU2_OUT_FILE);
    write_heading_line(io::HRU2_OUT_FILE, kHruPeriodLabels, HEDS, 10, &IPDVAS, HRU_OUT_COUNT,
                       kHruBlankFirst);
  }
  write_dictionary(io::HRU_DICT_FILE, HEDS, ICOLS, IPDVAS, HRU_OUT_COUNT, 10);

  // Subbasin records.
  write_head(io::SUB_OUT_FILE);
  if (DAILY_PRINT_FORCE_FLAG == 0) {
    write_heading_line(io::SUB_OUT_FILE, kSubPeriodLabels, HEDB, 10, &IPDVAB, SUB_OUT_COUNT,
                       kSubBlankFirst);
  } else if (DAILY_PRINT_FORCE_FLAG == 1) {
    write_heading_line(io::SUB_OUT_FILE, kSubDatedLabels, HEDB, 10, &IPDVAB, SUB_OUT_COUNT,
                       kSubBlankFirst);
  }
  write_dictionary(io::SUB_DICT_FILE, HEDB, ICOLB, IPDVAB, SUB_OUT_COUNT, 10);

  // Reach records: the sub-daily form where the print code asks for it and
  // the channels are routed in steps (on other runs print code 3 gives daily
  // records, whose heading has no step column).
  write_head(io::RCH_OUT_FILE);
  if (PRINT_FREQ_OPTION == 3 && TIME_STEP_OPTION == 3) {
    write_heading_line(io::RCH_OUT_FILE, kRchSubdailyLabels, HEDR, 12, &IPDVAR, REACH_OUT_COUNT);
  } else if (DAILY_PRINT_FORCE_FLAG == 0) {
    write_heading_line(io::RCH_OUT_FILE, kRchPeriodLabels, HEDR, 12, &IPDVAR, REACH_OUT_COUNT);
  } else if (DAILY_PRINT_FORCE_FLAG == 1) {
    write_heading_line(io::RCH_OUT_FILE, kRchDatedLabels, HEDR, 12, &IPDVAR, REACH_OUT_COUNT);
  }
  if (second_set) {
    write_head(io::RCH2_OUT_FILE);
    write_heading_line(io::RCH2_OUT_FILE, kRchPeriodLabels, HEDR, 12, &IPDVAR, REACH_OUT_COUNT);
  }
  write_dictionary(io::RCH_DICT_FILE, HEDR, ICOLR, IPDVAR, REACH_OUT_COUNT, 12);

  // Reservoir records carry every value; the daily ones end with the year.
  write_head(io::RSV_OUT_FILE);
  write_heading_line(io::RSV_OUT_FILE, kRsvLabels, HEDRSV, 12, nullptr, HEDRSV.extent(1),
                     {}, PRINT_FREQ_OPTION == 1 ? " YEAR" : "");
  if (second_set) {
    write_head(io::RSV2_OUT_FILE);
    write_heading_line(io::RSV2_OUT_FILE, kRsvLabels, HEDRSV, 12, nullptr, HEDRSV.extent(1),
                       {}, PRINT_FREQ_OPTION == 1 ? " YEAR" : "");
  }
  // Reservoir values 2 to 19, each with the first column of the value before it.
  static const io::Format entry("(a12,12x,i4,4x,i4)");
  for (int k = 2; k <= 19; ++k)
    io::RSV_DICT_FILE.write_fmt(entry, HEDRSV(k).view().substr(0, 12), ICOLRSV(k - 1), 12);
  io::RSV_DICT_FILE.close();

  if (POTHOLE_PRINT_FLAG == 1) {
    write_head(io::WTR_OUT_FILE);
    write_heading_line(io::WTR_OUT_FILE, kHruPeriodLabels, HEDWTR, 10, nullptr,
                       HEDWTR.extent(1));
  }
  if (PESTICIDE_PRINT_FLAG != 0) {
    write_head(io::PEST_OUT_FILE);
    write_pesticide_heading(io::PEST_OUT_FILE);
  }
  write_bmp_headings();
}

}  // namespace okav
