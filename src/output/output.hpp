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

// Water (mm over bal_area_ha) and sediment (t/ha) residuals of a storage over
// the pass, returned in vol_init and sed_init (which hold the start amounts,
// m3 and t, on entry).
void VBL(const float& evap_vol, const float& seep_vol, const float& pcp_vol,
         const float& flow_in_vol, const float& flow_out_vol, float& vol_init, float& sed_init,
         const float& sed_in, const float& sed_out, const float& sed_settled,
         const float& vol_final, const float& sed_final, const float& bal_area_ha);

}  // namespace okav
