// Weather of the day: readers of measured records and the weather generator.
#pragma once

namespace okav {

void PMEAS();                 // measured precipitation of the day for every HRU
void TMEAS();                 // measured air temperature of the day for every HRU
void SMEAS();                 // measured solar radiation of the day for every HRU
void HMEAS();                 // measured relative humidity of the day for every HRU
void WMEAS();                 // measured wind speed of the day for every HRU
void PGEN(int j);             // generated precipitation of HRU j
void PGENHR(int j);           // storm shape of HRU j's daily depth over the sub-daily steps
void TGEN(int j);             // generated air temperature of HRU j
void CLGEN(int j);            // day length, largest radiation and sub-daily radiation shares of HRU j
void SLRGEN(int j);           // generated solar radiation of HRU j
void WNDGEN(int j);           // generated wind speed of HRU j
void WEATGN(int j);           // correlated residuals of temperature and radiation of HRU j
void RHGEN(int j);            // generated relative humidity of HRU j
float TAIR(float hour, int j);  // air temperature of HRU j at an hour of the day (hours since midnight)

}  // namespace okav
