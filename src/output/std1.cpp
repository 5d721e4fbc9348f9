// Run header of input.std, heads of output.std (and output2.std in a run
// made twice), and the heading lines of hyd.out and chan.deg.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/page_heading.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Run length and watershed area, in input.std and output.std alike.
void write_run_length(io::OutFile& f) {
  // Static formats are constructed on the first call and reused when the later summary files get
  // the same two lines.
  static const io::Format years("(t10,'Number of years in run: ',i4)");
  // F12.3 spends four of its twelve columns on the point and the decimals, leaving eight whole
  // digits. An area of 100000000.000 needs 13 columns, hence the fitted write below.
  static const io::Format area("(t10,'Area of watershed: ',f12.3,' km2')");
  f.write_fmt(years, YEARS_TOTAL);
  // A watershed of 1e8 km2 or more keeps the area's columns.
  f.write_fmt_fitted(area, WATERSHED_KM2);
}

// Prints the generator's cycle code and then nine seeds, read from RNDSEED as they stand at the
// call, so seeding has to be finished before this runs.
void write_random_number_setup(io::OutFile& f) {

  // Each label is padded to exactly 46 characters, so it fills columns 10 to 55 and the seed ends
  // in column 70 on every row. A label's place in the array must match the index k handed to IDG,
  // or a seed appears under the wrong process.
  static const io::Format seed("(t10,a46,1x,i14)");
  static const char* const labels[9] = {
      "Initial random number seed: wet/dry day prob  ",
      "Initial random number seed: radiation         ",
      "Initial random number seed: precipitation     ",
      "Initial random number seed: 0.5 hr rainfall   ",
      "Initial random number seed: wind speed        ",
      "Initial random number seed: irrigation        ",
      "Initial random number seed: relative humidity ",
      "Initial random number seed: max temperature   ",
      "Initial random number seed: min temperature   ",
  };
  if (RNG_CYCLE_CODE == 0) {
    f.write_line("         Random number generator cycles: 0, use default numbers");
  } else {
    // I4; the code ends the line, so one of more than four digits takes
    // the columns it needs after them.
    std::string line = "         Random number generator cycles: ";
    const std::string digits = std::to_string(RNG_CYCLE_CODE);
    // The digit string includes a minus sign, so negative codes get room too. Code 7 keeps width 4
    // and prints after three blanks; 12345 has five characters and gets width 5.
    io::put_i(line, RNG_CYCLE_CODE, std::max(4, static_cast<int>(digits.size())));
    f.write_line(line);
  }
  f.write_line("");
  // HRU 1's seeds as the seeding step left them, in the stream each process draws from.
  for (int k = 1; k <= 9; ++k) f.write_fmt(seed, labels[k - 1], RNDSEED(IDG(k), 1));
}

// An option code other than 1 or 2 leaves its heading with no source line beneath it.
void write_weather_sources(io::OutFile& f) {
  static const io::Format subdaily(
      "(t14,'Subdaily rainfall data used, summarized every ',i2,'min')");
  f.write_line("");
  f.write_line("         Precipitation data used in run:");
  if (PRECIP_SOURCE_OPTION == 1) {
    f.write_line("          Multiple gages read for watershed");
    // Codes 0 and 1 are the daily rainfall options, matching the cases in write_time_steps; higher
    // codes report the summarizing interval in minutes.
    if (TIME_STEP_OPTION <= 1) {
      f.write_line("             Daily rainfall data used");
    } else {
      f.write_fmt(subdaily, TIME_STEP_MINUTES);
    }
  } else if (PRECIP_SOURCE_OPTION == 2) {
    f.write_line("          Multiple gages simulated for watershed");
  }
  f.write_line("");
  f.write_line("         Temperature data used in run:");
  if (TEMP_SOURCE_OPTION == 1) {
    f.write_line("          Multiple gages read for watershed");
  } else if (TEMP_SOURCE_OPTION == 2) {
    f.write_line("          Multiple gages simulated for watershed");
  }
}

void write_pet_method(io::OutFile& f) {
  static const char* const methods[4] = {
      "         PET method used: Priestley-Taylor",
      "         PET method used: Penman-Monteith",
      "         PET method used: Hargreaves",
      "         PET method used: read in values",
  };
  // The code indexes the table directly, so the range test must come first. Returning here also
  // drops the blank line, leaving no trace of the section.
  if (PET_METHOD_OPTION < 0 || PET_METHOD_OPTION > 3) return;
  f.write_line("");
  f.write_line(methods[PET_METHOD_OPTION]);
}

// Codes 0 to 2 share daily routing and differ in rainfall data or runoff method; 3 alone routes
// hourly. Other codes print just the heading.
void write_time_steps(io::OutFile& f) {
  f.write_line("");
  f.write_line("         Rainfall/Runoff/Routing Option:");
  switch (TIME_STEP_OPTION) {
    case 0:
      f.write_line("          Daily rainfall data");
      f.write_line("          Runoff estimated with curve number method");
      f.write_line("          Daily stream routing");
      break;
    case 1:
      f.write_line("          Daily rainfall data");
      f.write_line("          Runoff estimated with Green & Ampt method");
      f.write_line("          Daily stream routing");
      break;
    case 2:
      f.write_line("          Subdaily rainfall data");
      f.write_line("          Runoff estimated with Green & Ampt method");
      f.write_line("          Daily stream routing");
      break;
    case 3:
      f.write_line("          Subdaily rainfall data");
      f.write_line("          Runoff estimated with Green & Ampt method");
      f.write_line("          Hourly stream routing");
      break;
    default:
      break;
  }
}

// One line at column 12 for an option of code 0 or 1; none for any other code.
void write_option(io::OutFile& f, int value, const char* off, const char* on) {
  if (value == 0) {
    f.write_line(std::string("           ") + off);
  } else if (value == 1) {
    f.write_line(std::string("           ") + on);
  }
}

void write_channel_and_quality_options(io::OutFile& f) {
  write_option(f, CH_ROUTING_OPTION, "Variable Storage routing method", "Muskingum routing method");
  write_option(f, CH_DEGRADE_FLAG, "Channel dimensions remain constant",
               "Channel dimensions change due to deposition/degradation");
  write_option(f, SUB_ALGAE_CBOD_FLAG, "Subbasin algae/CBOD loadings not modeled",
               "Subbasin algae/CBOD loadings modeled");
  write_option(f, INSTREAM_QUALITY_OPTION, "In-stream nutrient transformations not modeled",
               "In-stream nutrient transformations modeled using QUAL2E equations");
  // Unlike the options above, crack flow has no line for the off state.
  if (CRACK_FLOW_FLAG == 1) {
    f.write_line("");
    f.write_line("         Crack flow modeled");
  }
}

// Page heading, title block and run length: the head of a watershed summary file.
void write_summary_head(io::OutFile& f) {
  write_page_heading(f);
  write_title_block(f);
  write_run_length(f);
}

}  // namespace

// Must run before STD2, which appends its input tables to input.std below this header and its
// reach rows to chan.deg below the heading lines written here.
void STD1() {
  read_start_clock();

  io::OutFile& in = io::INPUT_STD_FILE;
  write_summary_head(in);
  write_random_number_setup(in);
  write_weather_sources(in);
  write_pet_method(in);
  write_time_steps(in);
  write_channel_and_quality_options(in);

  write_summary_head(io::OUTPUT_STD_FILE);
  // In variant 1, PESTW sends the later pass's pesticide summary to output2.std, so that file
  // needs its own head.
  if (RUN_VARIANT_OPTION == 1) write_summary_head(io::OUTPUT2_STD_FILE);

  // The format holds nothing but column positions and literal text, so it is written without
  // values.
  static const io::Format hyd(
      "('  icode',t11,'ic',t14,'inum1',t20,'inum2',t26,'inum3',t34,'subed',t41,'recmonps',"
      "t50,'reccnstps',t61,'flow(m^3)',t73,'sed(t)',t85,'orgn(kg)',t97,'orgp(kg)',"
      "t109,'nitrate(kg)',t121,'sol.p(kg)',t133,'sol.pst(mg)',t145,'sor.pst(mg)')");
  io::HYD_OUT_FILE.write_fmt(hyd);

  io::CHAN_DEG_FILE.write_line("");
  io::CHAN_DEG_FILE.write_line(" Initial Dimen Channel Dimensions ");
  // The column order has to stay depth, width, slope, the order in which STD2 writes each reach's
  // values.
  io::CHAN_DEG_FILE.write_line(" Reach    Depth (m)  Width (m)  Slope (m/m)");
}

}  // namespace okav
