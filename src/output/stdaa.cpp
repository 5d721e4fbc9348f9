// End-of-pass summary of the watershed in output.std (output2.std in the
// second pass of a two-pass run, nothing in the later forecast passes): the
// opening page, the average-annual irrigation of the HRUs, their average
// plant values by crop and their statistics table, then the watershed's
// monthly table, stress days, water balance, impounded water, nutrient
// balance, bacteria and septic loads.
#include <algorithm>
#include <string>
#include <utility>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

io::OutFile* summary_file() {
  if (PASS_INDEX == 1) return &io::OUTPUT_STD_FILE;
  if (RUN_VARIANT_OPTION == 1) return &io::OUTPUT2_STD_FILE;
  return nullptr;
}

// Places `text` at column `col` of `line` (1-based), blanks before it.
void at(std::string& line, int col, std::string_view text) {
  line.resize(static_cast<std::size_t>(col - 1), ' ');
  line += text;
}

// "1", the banner and the three 80-character parts of the title, from
// column 5, trailing blanks kept; no date.
void summary_page_heading(io::OutFile& f) {
  f.write_line("1");
  f.write_line("    " + std::string(VERSION_BANNER.view()));
  f.write_line("");
  const std::string_view title = RUN_TITLE.view();
  for (std::size_t p = 0; p < 3; ++p) f.write_line("    " + std::string(title.substr(80 * p, 80)));
}

void irrigation_table(io::OutFile& f) {
  float total = 0.0f;
  for (int j = 1; j <= HRU_COUNT; ++j) total += AAIRR(j);
  if (!(total > 0.0f)) return;
  std::string line;
  f.write_line("");
  f.write_line("");
  at(line, 21, "IRRIGATION - AVE. ANNUAL");
  f.write_line(line);
  line.clear();
  at(line, 14, "HRU");
  at(line, 27, "NO.OF ");
  at(line, 44, "VOLUME");
  f.write_line(line);
  line.clear();
  at(line, 14, "NO.");
  at(line, 24, "APPLICATIONS");
  at(line, 42, "APPLIED(MM)");
  f.write_line(line);
  f.write_line("");
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!(AAIRR(j) > 0.0001f)) continue;
    line.assign(11, ' ');
    io::put_i(line, j, 6);
    io::put_x(line, 9);
    io::put_i(line, IRN(j), 4);
    io::put_x(line, 13);
    io::put_f(line, AAIRR(j), 8, 3);
    f.write_line(line);
  }
}

// The crops of each HRU's rotation, six a line; the second set's short form
// carries no subbasin and no labels.
void plant_values(io::OutFile& f, bool short_form) {
  summary_page_heading(f);
  std::string line;
  at(line, 45, "Average Plant Values (kg/ha)");
  f.write_line(line);
  f.write_line("");
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int crops = std::min(MCRHRU(j), IDPLROT.extent(1));
    line.clear();
    if (crops < 1) {
      io::put_a(line, "  HRU ");
      io::put_i(line, j, 7);
      io::put_a(line, " BARE");
      f.write_line(line);
      continue;
    }
    if (short_form) {
      io::put_a(line, " HRU ");
      io::put_i(line, j, 6);
      io::put_x(line, 1);
    } else {
      io::put_a(line, "  HRU ");
      io::put_i(line, j, 7);
      io::put_a(line, " SUB");
      io::put_i(line, HRU_SUB(j), 4);
      io::put_x(line, 1);
    }
    for (int k = 1; k <= crops; ++k) {
      const int in_line = (k - 1) % 6;
      if (k > 1 && in_line == 0) {
        f.write_line(line);
        line.clear();
      } else if (in_line > 0) {
        io::put_x(line, 2);
      }
      io::put_a(line, CPNM(IDPLROT(k, j)).view(), 4);
      if (short_form) {
        io::put_f(line, YLDN(k, j), 8, 1);
        io::put_f(line, BIO_AAHV(k, j), 8, 1);
      } else {
        io::put_a(line, "  Yld =");
        io::put_f(line, YLDN(k, j), 8, 1);
        io::put_a(line, " BIOM = ");
        io::put_f(line, BIO_AAHV(k, j), 8, 1);
      }
    }
    f.write_line(line);
  }
}

void hru_statistics(io::OutFile& f) {
  std::string line;
  f.write_line("");
  f.write_line("    HRU STATISTICS");
  f.write_line("");
  at(line, 17, "AVE ANNUAL VALUES");
  f.write_line(line);
  f.write_line("");
  line.clear();
  static constexpr struct {
    int col;
    const char* text;
  } kHeading[] = {{4, "HRU"},        {8, " SUB"},     {14, "SOIL"},     {25, "AREAkm2"},
                  {36, "CN"},        {43, "AWCmm"},   {51, "USLE_LS"},  {60, "IRRmm"},
                  {67, "AUTONkh "},  {75, "AUTOPkh "}, {84, "MIXEF"},   {90, "PRECmm"},
                  {97, "SURQGENmm"}, {109, "GWQmm"},  {118, "ETmm"},    {125, "SEDth "},
                  {132, "NO3kgh "},  {140, "ORGNkgh "}, {148, "BIOMth"}, {157, "YLDth"},
                  {164, "SURQmm"}};
  for (const auto& h : kHeading) at(line, h.col, h.text);
  f.write_line(line);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    line.clear();
    io::put_i(line, j, 7);
    io::put_i(line, HRU_SUB(j), 4);
    io::put_x(line, 3);
    io::put_a(line, SNAM(j).view().substr(0, 8));
    line.resize(25, ' ');
    io::put_e(line, HRU_KM(j), 8, 3);
    // Lateral plus groundwater flow, and the nitrate of runoff and lateral
    // flow, each as one column. The flows are those reaching the channel:
    // the lateral flow as the HRU's pond and wetland leave it.
    for (const float v :
         {CN2(j), SOL_SUMFC(j), USLE_LS(j), HRUAAO(22, j), HRUAAO(28, j), HRUAAO(29, j), SUMIX(j),
          HRUAAO(1, j), HRUAAO(19, j), HRUAAO(71, j) + HRUAAO(6, j), HRUAAO(12, j), HRUAAO(14, j),
          HRUAAO(37, j) + HRUAAO(38, j), HRUAAO(35, j), BIO_AAMS(j), YLDAA(j), HRUAAO(4, j)})
      // F8.2 holds up to 1e5: a yearly depth the inputs admit beyond it
      // (a septic biozone's effluent, up to a metre a day; the groundwater
      // of a subbasin a large lake seeps into) takes the same eight columns
      // in exponent form, as the bacteria totals do.
      io::put_f_else_es(line, v, 8, 2, 2, 1);
    f.write_line(line);
  }
}


// One value line: blanks to column `col` - 1, the text, the value in Fw.d
// and the unit text.
void value_line(io::OutFile& f, int col, std::string_view text, float v, int w, int d,
                std::string_view unit) {
  static std::string line;
  line.assign(static_cast<std::size_t>(col - 1), ' ');
  line += text;
  // A total beyond its F field (the mineral phosphorus of a soil whose
  // availability index is small, the water of a basin fed by a large
  // recorded inflow) takes the same columns in exponent form.
  io::put_f_else_es(line, v, w, d, w - 6, w - 7);
  line += unit;
  f.write_line(line);
}

void monthly_basin_values(io::OutFile& f) {
  std::string line;
  for (int i = 0; i < 3; ++i) f.write_line("");
  at(line, 17, "AVE MONTHLY BASIN VALUES");
  f.write_line(line);
  line.clear();
  at(line, 20, "SNOW");
  at(line, 46, "WATER");
  at(line, 66, "SED");
  f.write_line(line);
  line.clear();
  static constexpr struct {
    int col;
    const char* text;
  } kNames[] = {{3, "MON"},   {11, "RAIN"}, {20, "FALL"}, {27, "SURF Q"}, {37, "LAT Q"},
                {46, "YIELD"}, {58, "ET"},  {64, "YIELD"}, {75, "PET"}};
  for (const auto& h : kNames) at(line, h.col, h.text);
  f.write_line(line);
  line.clear();
  for (int col : {11, 20, 29, 38, 47, 56}) at(line, col, "(MM)");
  at(line, 63, "(T/HA)");
  at(line, 74, "(MM)");
  f.write_line(line);
  for (int m = 1; m <= 12; ++m) {
    line.clear();
    io::put_i(line, m, 5);
    for (int k = 1; k <= 8; ++k) io::put_f(line, WSHD_AAMON(m, k), 9, 2);
    f.write_line(line);
  }
}

void stress_days(io::OutFile& f) {
  f.write_line("");
  f.write_line("     AVE ANNUAL BASIN STRESS DAYS");
  value_line(f, 15, " WATER STRESS DAYS = ", WSHD_WSTRESS_DAYS, 8, 2, "");
  value_line(f, 15, " TEMPERATURE STRESS DAYS = ", WSHD_TSTRESS_DAYS, 8, 2, "");
  value_line(f, 15, " NITROGEN STRESS DAYS = ", WSHD_NSTRESS_DAYS, 8, 2, "");
  value_line(f, 15, " PHOSPHORUS STRESS DAYS = ", WSHD_PSTRESS_DAYS, 8, 2, "");
  value_line(f, 15, " AERATION STRESS DAYS = ", WSHD_ASTRESS_DAYS, 8, 2, "");
}

void water_balance(io::OutFile& f) {
  summary_page_heading(f);
  f.write_line("         AVE ANNUAL BASIN VALUES");
  f.write_line("");
  value_line(f, 15, "PRECIP = ", WSHDAAO(1), 8, 1, " MM");
  value_line(f, 15, "SNOW FALL =", WSHDAAO(39), 8, 2, " MM");
  value_line(f, 15, "SNOW MELT = ", WSHDAAO(36), 8, 2, " MM");
  value_line(f, 15, "SUBLIMATION = ", WSHDAAO(37), 8, 2, " MM");
  value_line(f, 15, "SURFACE RUNOFF Q = ", WSHDAAO(3), 8, 2, " MM");
  value_line(f, 15, "LATERAL SOIL Q =", WSHDAAO(4), 8, 2, " MM");
  value_line(f, 15, "TILE Q = ", WSHDAAO(109), 8, 2, " MM");
  value_line(f, 15, "GROUNDWATER (SHAL AQ) Q = ", WSHDAAO(104), 8, 2, " MM");
  value_line(f, 15, "GROUNDWATER (DEEP AQ) Q = ", WSHDAAO(113), 8, 2, " MM");
  value_line(f, 15, "REVAP (SHAL AQ => SOIL/PLANTS) =", WSHDAAO(105), 8, 2, " MM");
  value_line(f, 15, "DEEP AQ RECHARGE = ", WSHDAAO(106), 8, 2, " MM");
  value_line(f, 15, "TOTAL AQ RECHARGE =", WSHDAAO(107), 8, 2, " MM");
  value_line(f, 15, "TOTAL WATER YLD = ", WSHDAAO(6), 8, 2, " MM");
  value_line(f, 15, "PERCOLATION OUT OF SOIL =", WSHDAAO(5), 8, 2, " MM");
  value_line(f, 15, "ET = ", WSHDAAO(7), 8, 1, " MM");
  value_line(f, 15, "PET = ", WSHDAAO(108), 8, 1, "MM");
  value_line(f, 15, "TRANSMISSION LOSSES = ", WSHDAAO(38), 8, 2, " MM");
  value_line(f, 15, "SEPTIC INFLOW = ", WSHD_SEPTIC_INFLOW, 10, 2, " MM");
  value_line(f, 15, "TOTAL SEDIMENT LOADING =  ", WSHDAAO(12), 8, 3, " T/HA");
  // Impounded water of the potholes.
  value_line(f, 15, "TILE FROM IMPOUNDED WATER =  ", WSHD_POT_TILE, 8, 3, " (MM)");
  value_line(f, 15, "EVAPORATION FROM IMPOUNDED WATER =  ", WSHD_POT_EVAP, 8, 3, " (MM)");
  value_line(f, 15, "SEEPAGE INTO SOIL FROM IMPOUNDED WATER = ", WSHD_POT_SEEP, 8, 3, " (MM)");
  value_line(f, 15, "OVERFLOW FROM IMPOUNDED WATER = ", WSHD_POT_SPILL, 8, 3, " (MM)");
}

void nutrient_balance(io::OutFile& f) {
  summary_page_heading(f);
  f.write_line("              AVE ANNUAL BASIN VALUES");
  f.write_line("");
  f.write_line("");
  f.write_line("              NUTRIENTS");
  static constexpr std::string_view kg = " (KG/HA)";
  struct Line {
    const char* text;
    const float* value;
    int width;
  };
  const Line lines[] = {
      {"ORGANIC N =  ", &WSHDAAO(40), 8},
      {"ORGANIC P =  ", &WSHDAAO(41), 8},
      {"NO3 YIELD (SQ) =  ", &WSHDAAO(42), 8},
      {"NO3 YIELD (LAT) = ", &WSHDAAO(45), 8},
      {"NO3 YIELD (TILE) = ", &WSHDAAO(111), 8},
      {"SOL P YIELD = ", &WSHDAAO(43), 8},
      {"NO3 LEACHED =  ", &WSHDAAO(46), 8},
      {"P LEACHED =  ", &WSHD_P_LEACHED, 8},
      {"N UPTAKE =  ", &WSHDAAO(44), 8},
      {"P UPTAKE = ", &WSHD_P_UPTAKE, 8},
      {"NO3 YIELD (GWQ) =  ", &WSHDAAO(110), 8},
      {"ACTIVE TO SOLUTION P FLOW =  ", &WSHD_ACT_SOL_P_FLOW, 12},
      {"ACTIVE TO STABLE P FLOW =  ", &WSHD_ACT_STA_P_FLOW, 12},
      {"N FERTILIZER APPLIED = ", &WSHD_FERT_N, 9},
      {"P FERTILIZER APPLIED = ", &WSHD_FERT_P, 9},
      {"N FIXATION = ", &WSHD_N_FIXATION, 9},
      {"DENITRIFICATION = ", &WSHD_DENITRIF, 9},
      {"HUMUS MIN ON ACTIVE ORG N =  ", &WSHD_HUMUS_MIN_N, 8},
      {"ACTIVE TO STABLE ORG N =  ", &WSHD_ACT_TO_STA_N, 8},
      {"HUMUS MIN ON ACTIVE ORG P = ", &WSHD_HUMUS_MIN_P, 8},
      {"MIN FROM FRESH ORG N = ", &WSHD_FRESH_MIN_N, 8},
      {"MIN FROM FRESH ORG P = ", &WSHD_FRESH_MIN_P, 8},
      {"NO3 IN RAINFALL =  ", &WSHD_NO3_RAIN, 8},
      {"INITIAL NO3 IN SOIL =  ", &WSHD_NO3_INIT, 10},
      {"FINAL NO3 IN SOIL =  ", &WSHD_NO3_FINAL, 12},
      {"INITIAL ORG N IN SOIL =  ", &WSHD_ORGN_INIT, 10},
      {"FINAL ORG N IN SOIL =  ", &WSHD_ORGN_FINAL, 12},
      {"INITIAL MIN P IN SOIL =  ", &WSHD_MINP_INIT, 10},
      {"FINAL MIN P IN SOIL =  ", &WSHD_MINP_FINAL, 12},
      {"INITIAL ORG P IN SOIL =  ", &WSHD_ORGP_INIT, 10},
      {"FINAL ORG P IN SOIL =  ", &WSHD_ORGP_FINAL, 10},
      {"NO3 IN FERT =  ", &WSHD_FERT_NO3, 8},
      {"AMMONIA IN FERT =  ", &WSHD_FERT_NH3, 8},
      {"ORG N IN FERT =  ", &WSHD_FERT_ORGN, 8},
      {"MINERAL P IN FERT =  ", &WSHD_FERT_MINP, 8},
      {"ORG P IN FERT =  ", &WSHD_FERT_ORGP, 8},
      {"N REMOVED IN YIELD =  ", &WSHD_N_REMOVED, 8},
      {"P REMOVED IN YIELD =  ", &WSHD_P_REMOVED, 8},
      {"AMMONIA VOLATILIZATION =  ", &WSHD_NH3_VOLAT, 8},
      {"AMMONIA NITRIFICATION = ", &WSHD_NH3_NITRIF, 10},
  };
  for (const Line& l : lines) value_line(f, 20, l.text, *l.value, l.width, 3, kg);
  value_line(f, 20, "NO3 EVAP-LAYER 2 TO 1 = ", WSHD_NO3_EVAP_UP, 8, 3, "");
}

// A bacteria total line: as a value line with F8.1, but a count too large
// for it goes into the same eight columns in exponent form (ES8.2, ES8.1 when
// negative) rather than as asterisks.  The bacteria of one manure application
// are of the order of 1e8 a square metre, so the yearly die-off of manured
// land is far beyond F8.1; every count that fits is written as before.
void count_line(io::OutFile& f, std::string_view text, float v) {
  static std::string line;
  line.assign(19, ' ');
  line += text;
  io::put_f_else_es(line, v, 8, 1, 2, 1);
  line += " (No/HA)";
  f.write_line(line);
}

void bacteria_and_septic(io::OutFile& f) {
  f.write_line("");
  const std::pair<const char*, float> bacteria[] = {
      {"DIE-GRO P Q =  ", WSHD_BACTP_DIEGRO_Q},     {"DIE-GRO LP Q =  ", WSHD_BACTLP_DIEGRO_Q},
      {"DIE-GRO P SED = ", WSHD_BACTP_DIEGRO_SED},  {"DIE-GRO LP SED = ", WSHD_BACTLP_DIEGRO_SED},
      {"BACT P RUNOFF = ", WSHD_BACTP_SURQ},        {"BACT LP RUNOFF = ", WSHD_BACTLP_SURQ},
      {"BACT P SEDIMENT = ", WSHD_BACTP_SED},       {"BACT LP SEDIMENT = ", WSHD_BACTLP_SED},
      {"BACT P INCORP = ", WSHD_BACTP_INCORP},      {"BACT LP INCORP = ", WSHD_BACTLP_INCORP}};
  for (const auto& [text, v] : bacteria) count_line(f, text, v);
  f.write_line("");
  const std::pair<const char*, float> septic[] = {
      {"NITRATE SEPTIC = ", WSHD_SEPTIC_NO3},        {"AMMONIA SEPTIC = ", WSHD_SEPTIC_NH4},
      {"ORG N SEPTIC = ", WSHD_SEPTIC_ORGN},         {"FRESH ORGN SEPTIC = ", WSHD_SEPTIC_FRESH_ORGN},
      {"ORG P SEPTIC = ", WSHD_SEPTIC_ORGP},         {"FRESH ORGP SEPTIC = ", WSHD_SEPTIC_FRESH_ORGP},
      {"SOL P SEPTIC = ", WSHD_SEPTIC_SOLP},         {"BOD SEPTIC = ", WSHD_SEPTIC_BOD}};
  for (const auto& [text, v] : septic) value_line(f, 20, text, v, 12, 2, " (kg/ha)");
}

}  // namespace

void STDAA() {
  io::OutFile* f = summary_file();
  if (f == nullptr) return;
  summary_page_heading(*f);
  f->write_line("    FINAL VALUES");
  f->write_line("");
  irrigation_table(*f);
  plant_values(*f, f == &io::OUTPUT2_STD_FILE);
  hru_statistics(*f);
  monthly_basin_values(*f);
  stress_days(*f);
  water_balance(*f);
  nutrient_balance(*f);
  bacteria_and_septic(*f);
}

}  // namespace okav
