#!/usr/bin/env bash
# Writes one fuzz target source per input reader (fuzz/targets/<name>.cpp)
# from the table below: name | file written | seeds (under the project) |
# statements that open the file and run the reader | extra set-up.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p targets
rm -f targets/*.cpp targets/*.seeds
while IFS='|' read -r name file startup seeds read setup; do
  [ -z "$name" ] && continue
  case "$name" in \#*) continue ;; esac
  cat > "targets/$name.cpp" <<SRC
// Fuzz target of the ${name} reader: the input is written to ${file}.
#include "harness.hpp"
#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "input/weather_gages.hpp"
#include "io/command_files.hpp"
#include "io/day_inputs.hpp"
#include "io/units.hpp"
#include "land/weather/weather.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace {
using namespace okav;
void setup() { ${setup} }
void read() { ${read} }
}  // namespace

OKAV_FUZZ_TARGET("${file}", setup, read, ${startup})
SRC
  echo "$seeds" > "targets/$name.seeds"
done <<'TABLE'
bsn|basins.bsn|false|examples/basins.bsn|io::BSN_FILE.open("basins.bsn"); READBSN();|
wwq|basins.wwq|false|examples/basins.wwq|io::WWQ_FILE.open("basins.wwq"); READWWQ();|
plant|plant.dat|false|examples/plant.dat|io::PLANT_DB_FILE.open("plant.dat"); READPLANT();|RESIDUE_DECAY_COEF = 0.07f;
till|till.dat|false|examples/till.dat|io::TILL_DB_FILE.open("till.dat"); READTILL();|
pest|pest.dat|false|examples/pest.dat|io::PEST_DB_FILE.open("pest.dat"); READPEST();|
fert|fert.dat|false|examples/fert.dat|io::FERT_DB_FILE.open("fert.dat"); READFERT();|
urban|urban.dat|false|examples/urban.dat|io::URBAN_DB_FILE.open("urban.dat"); READURBAN();|
septwq|septwq.dat|false|examples/septwq.dat|READSEPTWQ();|SEPTIC_DB_NAME = "septwq.dat";
fcst|fcst.dat|false|tests/data/weather/fcst.dat|io::FCST_FILE.open("fcst.dat"); READFCST();|FORECAST_YEAR = 2002; FORECAST_DAY = 100;
atmodep|dep.dat|false|tests/data/weather/dep_one.dat tests/data/weather/dep_month.dat tests/data/weather/dep_early.dat|READATMODEP();|DEP_FILE_NAME = "dep.dat"; ATMO_DEP_OPTION = 1;
openwth|pcp1.pcp|false|examples/measured/pcp1.pcp tests/data/weather/pcp1.pcp tests/data/weather/pcp_sub.pcp|OPENWTH();|PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 4; PRECIP_GAGES_PER_FILE = 4; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; TIME_STEP_MINUTES = 60;
pmeas|pcp1.pcp|false|examples/measured/pcp1.pcp tests/data/weather/pmeas_gap.pcp tests/data/weather/pmeas_two.pcp|OPENWTH(); for (DAY_OF_YEAR = 1; DAY_OF_YEAR <= 6; ++DAY_OF_YEAR) PMEAS();|PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 2; PRECIP_GAGES_PER_FILE = 2; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; FIRST_DAY = 1;
pmeas_steps|pcp1.pcp|false|tests/data/weather/pmeas_steps.pcp tests/data/weather/pcp_sub.pcp|OPENWTH(); for (DAY_OF_YEAR = 1; DAY_OF_YEAR <= 4; ++DAY_OF_YEAR) PMEAS();|PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 1; PRECIP_GAGES_PER_FILE = 1; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; TIME_STEP_MINUTES = 60; TIME_STEP_OPTION = 2; STEPS_PER_DAY = 24; FIRST_DAY = 1;
weather_span|pcp1.pcp|false|examples/measured/pcp1.pcp tests/data/weather/pmeas_steps.pcp tests/data/weather/pcp_short.pcp|check_weather_span();|PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 2; PRECIP_GAGES_PER_FILE = 2; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; CUR_YEAR = 2005; YEARS_TOTAL = 2; BEGIN_DAY = 1; END_DAY = 0; TIME_STEP_OPTION = 2; STEPS_PER_DAY = 24;
weather_gages|pcp1.pcp|false|examples/measured/pcp1.pcp tests/data/weather/pcp1.pcp tests/data/weather/pcp_sub.pcp|hold_gage_lookups(true); for (int g = 1; g <= 4; ++g) require_held_gage("sub1.sub", 8, "IRGAGE", g, MeasuredKind::Precipitation); hold_gage_lookups(false);|PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 4; PRECIP_GAGES_PER_FILE = 4; RFILE(1) = "pcp1.pcp"; TIME_STEP_OPTION = 0;
cio|file.cio|true|examples/file.cio examples/measured/file.cio|read_watershed_inputs();|
fig|fig.fig|true|examples/fig.fig examples/transfer/fig.fig|read_watershed_inputs();|
sub|sub1.sub|true|examples/sub1.sub examples/sub2.sub examples/sub3.sub|read_watershed_inputs();|
hru|h1.hru|false|examples/h1.hru examples/h6.hru fuzz/regress/hru-pothole-overflow|io::HRU_FILE.open("h1.hru"); READHRU();|
gw|sub1.gw|false|examples/sub1.gw examples/sub2.gw|io::GW_FILE.open("sub1.gw"); READGW();|
sdr|h6.sdr|false|examples/h6.sdr|io::SDR_FILE.open("h6.sdr"); READSDR();|
septicbz|h8.sep|false|examples/h8.sep|io::SEP_FILE.open("h8.sep"); READSEPTICBZ();|
chm|crop.chm|false|examples/crop.chm examples/plain.chm|io::CHM_FILE.open("crop.chm"); READCHM();|
mgt|cornsoy.mgt|false|examples/cornsoy.mgt examples/forest.mgt examples/urban.mgt|io::MGT_FILE.open("cornsoy.mgt"); READMGT();|
sol|loam.sol|false|examples/clayloam.sol examples/siltloam.sol examples/forest.sol|io::SOL_FILE.open("loam.sol"); READSOL();|
wgn|sub1.wgn|false|examples/sub1.wgn examples/sub2.wgn fuzz/regress/wgn-skew-overflow fuzz/regress/wgn-temperature-overflow|io::WGN_FILE.open("sub1.wgn"); READWGN();|
ops|h2.ops|false|examples/h2.ops|io::OPS_FILE.open("h2.ops"); READOPS();|
sno|sub3.sno|false|examples/sub3.sno|io::SNO_FILE.open("sub3.sno"); READSNO();|
wus|sub1.wus|false|examples/sub1.wus examples/sub2.wus|io::WUS_FILE.open("sub1.wus"); READWUS();|
pnd|sub1.pnd|false|examples/sub1.pnd examples/sub2.pnd|io::PND_FILE.open("sub1.pnd"); READPND();|DAY_OF_YEAR = 1; HRU_COUNT = 1; HRUTOT(1) = 2; TIME_STEP_OPTION = 3;
dtp|sub1.dtp|false|tests/data/bmp/sub1.dtp|io::InFile f; f.open("sub1.dtp"); read_detention_pond_file(f); BMPINIT();|DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; TIME_STEP_MINUTES = 15; SUB_KM(1) = 2.0f; CUR_YEAR = 2001;
wtp|sub1.wtp|false|tests/data/bmp/sub1.wtp|io::InFile f; f.open("sub1.wtp"); read_wet_pond_file(f); BMPINIT();|DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; CUR_YEAR = 2001;
ri|sub1.ri|false|tests/data/bmp/sub1.ri|io::InFile f; f.open("sub1.ri"); read_retention_irrigation_file(f); BMPINIT();|DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; TIME_STEP_MINUTES = 15; SUB_HA_IMP(1) = 20.0f; SUB_HA_URB(1) = 50.0f; CUR_YEAR = 2001;
sf|sub1.sf|false|tests/data/bmp/sub1.sf|io::InFile f; f.open("sub1.sf"); read_sed_fil_file(f); BMPINIT();|DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; TIME_STEP_MINUTES = 15; SUB_HA_IMP(1) = 20.0f; SUB_HA_URB(1) = 50.0f; CUR_YEAR = 2001;
lup|lup.dat|false|examples/lup.dat examples/lu2002.dat|io::LUP_FILE.open("lup.dat"); READLUP();|
lufrac|lu.dat|false|examples/lu2002.dat|check_land_use_files();|HRU_COUNT = 4; HRU_SUB(1) = 1; HRU_SUB(2) = 1; HRU_SUB(3) = 2; HRU_SUB(4) = 2; CUR_YEAR = 2001; YEARS_TOTAL = 2; IYR_LUP(1) = 2002; FNAME(1) = "lu.dat"; LUP_LINE(1) = 1;
rte|reach1.rte|false|examples/reach1.rte examples/reach2.rte|io::RTE_FILE.open("reach1.rte"); READRTE();|
swq|reach1.swq|false|examples/reach1.swq|io::SWQ_FILE.open("reach1.swq"); READSWQ();|
res|res1.res|false|examples/res1.res fuzz/regress/res-volume-overflow fuzz/regress/res-table-overflow|io::RES_FILE.open("res1.res"); READRES();|
lwq|res1.lwq|false|examples/res1.lwq|io::LWQ_FILE.open("res1.lwq"); READLWQ(); LWQDEF();|
ru|sub1.ru|false|tests/data/config/watershed/ru1.ru tests/data/config/watershed/ru2.ru|io::RU_FILE.open("sub1.ru"); READRU();|
mon|rec.mon|false|tests/data/config/watershed/plant1.mon tests/data/reservoir/flow2yr.mon|io::REC_FILE.open("rec.mon"); READMON();|
yr|rec.yr|false|tests/data/config/watershed/mill.yr|io::REC_FILE.open("rec.yr"); READYR();|
cnst|sewage.cst|false|examples/sewage.cst|io::REC_FILE.open("sewage.cst"); READCNST();|
day_records|rec.day|false|tests/data/recorded/mill.day|io::size_command_files(2, 2, 1); if (io::REC_DAY_FILES[0].open("rec.day") && io::REC_DAY_FILES[0].skip(6)) { io::note_day_input(io::DayInput::RecordedDaily, 1, 6); check_day_records(); } io::forget_day_inputs();|CUR_YEAR = 2001; YEARS_TOTAL = 1; BEGIN_DAY = 1; END_DAY = 5; TIME_STEP_OPTION = 0;
recday|rec.day|false|tests/data/recorded/mill.day|io::size_command_files(2, 2, 1); if (io::REC_DAY_FILES[0].open("rec.day") && io::REC_DAY_FILES[0].skip(6)) for (int d = 1; d <= 5; ++d) { DAY_OF_YEAR = CALENDAR_DAY = d; RECDAY(); }|FIRST_DAY = 1; CMD_HYD_OUT = 2; TIME_STEP_OPTION = 3; STEPS_PER_DAY = 24; TIME_STEP_MINUTES = 60;
rechour|rec.hr|false|tests/data/recorded/mill.hr|io::size_command_files(2, 2, 1); if (io::REC_HOUR_FILES[0].open("rec.hr") && io::REC_HOUR_FILES[0].skip(6)) for (int d = 1; d <= 3; ++d) { DAY_OF_YEAR = CALENDAR_DAY = d; RECHOUR(); }|FIRST_DAY = 1; CMD_HYD_OUT = 2; TIME_STEP_OPTION = 3; STEPS_PER_DAY = 24; TIME_STEP_MINUTES = 60;
ulvo|upland.ulv|false|tests/data/recorded/upland.ulv|io::size_command_files(2, 2, 1); if (io::ULVO_FILES[0].open("upland.ulv") && io::ULVO_FILES[0].skip(9)) for (int d = 1; d <= 8; ++d) { DAY_OF_YEAR = CALENDAR_DAY = d; ULVO_DAY(); }|FIRST_DAY = 1; CMD_HYD_OUT = 2; TIME_STEP_OPTION = 3; STEPS_PER_DAY = 24; TIME_STEP_MINUTES = 60;
TABLE
ls targets | wc -l
