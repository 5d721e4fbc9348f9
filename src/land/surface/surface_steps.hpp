// The steps of an HRU's surface day, in the order SURFACE calls them. Each
// works on HRU CUR_HRU and passes its results on through the daily values of
// the state (PRECIP_DAY, PRECIPDT, SURFQ, HHQDAY, SURQ_DAY, PEAK_FLOW_RATE, ...).
#pragma once

namespace okav {

void CANOPYINT();       // rain held back on the plant canopy
void SNOM();            // snowfall, snow-pack temperature and snow melt, by elevation band or for the HRU
void CRACKVOL();        // crack volume of the soil profile today
void DAILYCN();         // curve number of the day
void VOLQ();            // surface runoff volume: curve number or Green and Ampt by the time-step option
void SURQ_DAYCN();      // daily curve-number runoff, with the connected impervious part of urban land
void SURQ_GREENAMPT();  // sub-daily Green and Ampt infiltration-excess runoff
void CRACKFLOW();       // runoff swallowed by the soil cracks
void SURFST_H2O();      // lag of surface runoff on its way to the channel
void ALPH();            // fraction of the day's rain in the wettest half hour
void PKQ();             // peak runoff rate
void TRAN();            // transmission losses in the tributary channels

// Start-up check of the sub-daily runoff: with a time-step option other
// than 0 the run needs a step length and every HRU's soil water at field
// capacity (open water excepted); otherwise it ends with a message.
void check_green_ampt_setup();

// Writes the HRU's record of snow water by elevation band (output.snw).
void write_snow_band_record();

}  // namespace okav
