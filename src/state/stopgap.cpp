/*
 * Gives the run-position integers that current_run_position() copies their storage, starting at 0,
 * and pairs each one's name with its address.
 */
#include "state/stopgap.hpp"
#include "state/registry.hpp"
namespace okav {
int YEAR_INDEX = 0;
int CUR_YEAR = 0;
int DAY_OF_YEAR = 0;
int CUR_HRU = 0;
int CUR_COMMAND = 0;
int CMD_CODE = 0;
namespace {
ScalarReg regs[] = {{"YEAR_INDEX", &YEAR_INDEX}, {"CUR_YEAR", &CUR_YEAR},
                    {"DAY_OF_YEAR", &DAY_OF_YEAR}, {"CUR_HRU", &CUR_HRU},
                    {"CUR_COMMAND", &CUR_COMMAND}, {"CMD_CODE", &CMD_CODE}};
}
}  // namespace okav
