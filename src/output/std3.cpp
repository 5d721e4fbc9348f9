// Yearly page of the watershed summary: the page under which the year's
// daily, monthly and yearly watershed lines are written.
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/page_heading.hpp"
#include "state/modparm.hpp"

namespace okav {

void STD3() {
  // The first pass writes to output.std, the second pass of a run made twice
  // to output2.std; the later passes of a forecast run write no page.
  io::OutFile* f = nullptr;
  if (PASS_INDEX == 1) {
    f = &io::OUTPUT_STD_FILE;
  } else if (RUN_VARIANT_OPTION == 1) {
    f = &io::OUTPUT2_STD_FILE;
  } else {
    return;
  }
  static const io::Format year_line(
      "('Annual Summary for Watershed in year ',i4,' of simulation')");
  // Labels of the watershed line's columns, each over the end of its value field.
  static const io::Format heading1(
      "('UNIT',t41,'PERCO',t50,'TILE',t81,'WATER',t91,'SED',t99,'NO3',t107,'NO3',t115,'NO3',"
      "t123,'NO3',t134,'N',t142,'P',t150,'P')");
  static const io::Format heading2(
      "('TIME',t10,'PREC',t18,'SURQ',t26,'LATQ',t35,'GWQ',t42,'LATE',t53,'Q',t59,'SW',t68,'ET',"
      "t75,'PET',t81,'YIELD',t89,'YIELD',t98,'SURQ',t106,'LATQ',t114,'PERC',t122,'CROP',"
      "t128,'ORGANIC',t136,'SOLUBLE',t144,'ORGANIC',t152,'TILENO3')");
  static const io::Format heading3(
      "(t10,'(mm)',t18,'(mm)',t26,'(mm)',t34,'(mm)',t42,'(mm)',t50,'(mm)',t58,'(mm)',"
      "t66,'(mm)',t74,'(mm)',t82,'(mm)',t90,'(mm)',"
      "t97,'------------------(kg nutrient/ha)--------------------',t152,'(kg/ha)')");
  write_short_page_heading(*f);
  write_title_block(*f);
  f->write_fmt(year_line, YEAR_INDEX);
  f->write_line("");
  f->write_fmt(heading1);
  f->write_fmt(heading2);
  f->write_fmt(heading3);
}

}  // namespace okav
