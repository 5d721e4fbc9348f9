// Output headings, input summaries and the daily, monthly, yearly and
// end-of-pass writers.
#pragma once

namespace okav {

void STD1();        // run headers of input.std and output.std
void STD2();        // input summary tables
void STD3();        // heading of the simulated year in the watershed summary
void HEADER();      // heading texts and dictionary columns of the record files
void HEADOUT();     // column headings of the record files
void WRITED();      // daily records
void SOIL_WRITE();  // daily soil nutrients of every HRU
void WRITEM();      // month-end (and year-end) records
void WRITEA();      // year-end records and the roll-up of the year's sums
void FINALBAL();    // end-of-pass water balance of the watershed
void WRITEAA();     // average-annual records and summaries of the pass
void PESTW();       // pesticide summary of the pass

}  // namespace okav
