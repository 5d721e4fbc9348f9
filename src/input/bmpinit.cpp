// Set-up of the urban structural BMPs of the subbasin being read
// (DAY_OF_YEAR), run by READPND with sub-daily channel routing once the
// subbasin's BMP files are read: defaults and sizes of the detention pond's
// stages, defaults and bounds of the wet pond.
#include <cstdio>

#include "input/input.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Defaults, design flows and opening sizes of the detention pond.
void detention_pond(int s) {
  if (DTP_ONOFF(s) != 1) return;
  if (DTP_IMO(s) < 1) DTP_IMO(s) = 1;
  if (DTP_IYR(s) <= 1000) DTP_IYR(s) = CUR_YEAR;
  if (DTP_EVRSV(s) <= 0.0f) DTP_EVRSV(s) = 0.1f;
  if (DTP_NUMWEIR(s) < 1) DTP_NUMWEIR(s) = 1;
  if (DTP_NUMSTAGE(s) < 1) DTP_NUMSTAGE(s) = 2;
  const int n = DTP_NUMSTAGE(s);

  // A missing design flow carries half the design storm's rain over the
  // subbasin within one step (1 mm over 1 km2 is 1000 m3).
  const float step_seconds = static_cast<float>(TIME_STEP_MINUTES) * 60.0f;
  for (int k = 1; k <= n; ++k) {
    if (DTP_FLOWRATE(s, k) <= 0.0f)
      DTP_FLOWRATE(s, k) = 500.0f * DTP_PCPRET(s, k) * SUB_KM(s) / step_seconds;
    if (DTP_FLOWRATE(s, k) < 0.0f) {
      std::printf(" Error.. Could not estimate emergency spillway volume\n");
      std::printf(" Please enter necessary data in *.pnd input file\n");
      std::printf(" for subbasin : %d\n", s);
    }
  }

  // Each stage above the first passes its increase over the stages below,
  // shared by its openings.
  const float openings = static_cast<float>(DTP_NUMWEIR(s));
  for (int k = 2; k <= n; ++k) {
    float below = 0.0f;
    for (int m = 1; m < k; ++m) below += DTP_FLOWRATE(s, m);
    DTP_FLOWRATE(s, k) = (DTP_FLOWRATE(s, k) - below) / openings;
  }

  for (int k = 1; k <= n; ++k) {
    if (DTP_WEIRDIM(s, k) != 0) {
      if (DTP_WEIRTYPE(s, k) == 1) DTP_WRWID(s, k) = DTP_WDRATIO(s, k) * DTP_DEPWEIR(s, k);
    } else if (DTP_WEIRTYPE(s, k) == 2) {
      EST_ORFDIM(DTP_FLOWRATE(s, k), DTP_DIAWEIR(s, k), DTP_CDIS(s, k));
    } else {
      EST_WEIRDIM(DTP_WDRATIO(s, k), DTP_FLOWRATE(s, k), DTP_WRWID(s, k), DTP_DEPWEIR(s, k),
                  DTP_CDIS(s, k));
    }
  }
}

// Defaults and bounds of the wet pond.
void wet_pond(int s) {
  if (WTP_ONOFF(s) != 1) return;
  if (WTP_IMO(s) <= 0) WTP_IMO(s) = 1;
  if (WTP_IYR(s) <= 1000) WTP_IYR(s) = CUR_YEAR;
  if (WTP_K(s) <= 0.0f) WTP_K(s) = 0.01f;
  if (WTP_EVRSV(s) <= 0.0f) WTP_EVRSV(s) = 0.01f;
  if (WTP_EVRSV(s) > 1.0f) WTP_EVRSV(s) = 0.99f;
  if (WTP_SDSLOPE(s) < 3.0f) WTP_SDSLOPE(s) = 3.0f;
  if (WTP_LENWDTH(s) < 2.0f) WTP_LENWDTH(s) = 2.0f;
  if (WTP_PDIA(s) <= 0.0f) WTP_PDIA(s) = 0.1524f;
  if (WTP_PLEN(s) <= 2.0f) WTP_PLEN(s) = 2.0f;
  if (WTP_PMANN(s) <= 0.0f) WTP_PMANN(s) = 0.012f;
  if (WTP_PLOSS(s) <= 0.0f) WTP_PLOSS(s) = 0.0f;
}

}  // namespace

void BMPINIT() {
  const int s = DAY_OF_YEAR;
  detention_pond(s);
  wet_pond(s);
}

}  // namespace okav
