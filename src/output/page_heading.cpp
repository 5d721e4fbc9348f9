// Page heading, short page heading and title block of the text output files.
#include "output/page_heading.hpp"

#include <sys/time.h>

#include <ctime>

#include "io/format.hpp"
#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
const int* fixed_start_clock = nullptr;
#endif

// Prints the stored VALUES and does not read the clock, so read_start_clock has to run first;
// headings written after one reading share its time.
void write_page_heading(io::OutFile& f) {
  static const io::Format line2("(4x,a80,20x,i2,'/',i2,'/',i4,5x,i2,':',i2,':',i2)");
  f.write_line("1");
  f.write_fmt(line2, VERSION_BANNER, VALUES(2), VALUES(3), VALUES(1), VALUES(5), VALUES(6),
              VALUES(7));
}

void write_short_page_heading(io::OutFile& f) {
  static const io::Format line2("(4x,a80)");
  f.write_line("1");
  f.write_fmt(line2, VERSION_BANNER);
}

void write_title_block(io::OutFile& f) {
  static const io::Format line("(4x,a80)");
  const std::string_view title = RUN_TITLE.view();
  f.write_line("");
  // Takes characters 0-79, 80-159 and 160-239; substr throws if the title is shorter than 160.
  for (int k = 0; k < 3; ++k) f.write_fmt(line, title.substr(static_cast<size_t>(80 * k), 80));
}

void read_start_clock() {
#ifdef OKAV_CHECKED
  if (fixed_start_clock != nullptr) {
    // The pointer must address at least eight ints, counted from 0 where VALUES counts from 1.
    for (int k = 1; k <= 8; ++k) VALUES(k) = fixed_start_clock[k - 1];
    return;
  }
#endif
  timeval now{};
  gettimeofday(&now, nullptr);
  const std::time_t secs = now.tv_sec;
  std::tm local{};
  localtime_r(&secs, &local);
  VALUES(1) = local.tm_year + 1900;
  VALUES(2) = local.tm_mon + 1;
  VALUES(3) = local.tm_mday;
  // tm_gmtoff is in seconds, positive east of UTC: 19800 gives 330, -18000 gives -300.
  VALUES(4) = static_cast<int>(local.tm_gmtoff / 60);
  VALUES(5) = local.tm_hour;
  VALUES(6) = local.tm_min;
  VALUES(7) = local.tm_sec;
  // Division truncates, so 999999 microseconds give 999 and never carry into the second.
  VALUES(8) = static_cast<int>(now.tv_usec / 1000);
}

}  // namespace okav
