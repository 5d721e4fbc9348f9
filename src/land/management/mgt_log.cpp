// Lines of the management log, shared by the operations and dormancy.
#include "land/management/mgt_log.hpp"

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// An F10.2 value of the log; one beyond its ten columns (an irrigation depth
// below 0 given to mean "to field capacity", as the operation gave it) takes
// them in E10.3.
void put_log_value(std::string& line, float v) { io::put_f_else_e(line, v, 10, 2, 3); }
}  // namespace

void mgt_log_begin(std::string& line, int h, std::string_view name, std::string_view operation) {
  line.clear();
  io::put_a(line, SUBNUM(h).view());
  io::put_x(line, 1);
  io::put_a(line, HRUNO(h).view());
  io::put_i(line, CUR_YEAR, 6);
  io::put_i(line, CUR_MONTH, 6);
  io::put_i(line, CALENDAR_DAY, 6);
  io::put_a(line, name, 15);
  io::put_a(line, operation, 15);
  for (const float v : {PHUBASE(h), PHUACC(h), SOL_SW(h), BIO_MS(h), SOL_RSD(1, h), SOL_SUMNO3(h),
                        SOL_SUMSOLP(h)})
    put_log_value(line, v);
}

namespace {
// Column before trailing slot 1..11.
std::size_t slot_start(int slot) {
  return slot <= 9 ? 128 + 10 * static_cast<std::size_t>(slot - 1)
                   : 218 + 7 * static_cast<std::size_t>(slot - 10);
}
}  // namespace

void mgt_log_slot(std::string& line, int slot, float value) {
  line.resize(slot_start(slot), ' ');
  put_log_value(line, value);
}

void mgt_log_slot(std::string& line, int slot, int value) {
  line.resize(slot_start(slot), ' ');
  io::put_i(line, value, 7);
}

void mgt_log_write(int h, std::string_view name, std::string_view operation) {
  if (MGT_OUTPUT_FLAG != 1) return;
  static std::string line;
  mgt_log_begin(line, h, name, operation);
  io::MGT_OUT_FILE.write_line(line);
}

}  // namespace okav
