// End-of-pass volume balances of the ponds and of the reservoirs: the water
// (mm) and sediment (t/ha) that their start-up amounts, the pass's flows and
// their final amounts leave unaccounted for.
#include "output/output.hpp"
#include "state/modparm.hpp"

namespace okav {

void VBL(const float& evap_vol, const float& seep_vol, const float& pcp_vol,
         const float& flow_in_vol, const float& flow_out_vol, float& vol_init, float& sed_init,
         const float& sed_in, const float& sed_out, const float& sed_settled,
         const float& vol_final, const float& sed_final, const float& bal_area_ha) {
  const float water =
      vol_init - evap_vol - seep_vol + flow_in_vol + pcp_vol - flow_out_vol - vol_final;
  const float sediment = sed_init + sed_in - sed_out - sed_settled - sed_final;
  vol_init = (0.1f * water) / bal_area_ha;
  sed_init = sediment / bal_area_ha;
}

void FINALBAL() {
  // Ponds of all HRUs together, from the pass's watershed sums (m3, t).
  if (WSHD_POND_HA > 1e-4f) {
    float vol = 0.0f, sed = 0.0f;
    for (int j = 1; j <= HRU_COUNT; ++j) {
      vol += PND_VOL(j);
      sed += PND_VOL(j) * PND_SED(j);
    }
    VBL(WSHDAAO(19), WSHDAAO(20), WSHDAAO(21), WSHDAAO(22), WSHDAAO(23), WSHD_POND_VOL0,
        WSHD_POND_SED0, WSHDAAO(13), WSHDAAO(14), WSHDAAO(15), vol, sed, WSHD_POND_HA);
  }
  // Reservoirs together, from their pass sums: evaporation, seepage,
  // precipitation, inflow and outflow volumes, sediment in and out.
  if (WSHD_RES_BAL_HA > 1e-4f) {
    float evap = 0.0f, seep = 0.0f, pcp = 0.0f, in = 0.0f, out = 0.0f, sed_in = 0.0f,
          sed_out = 0.0f, vol = 0.0f, sed = 0.0f;
    for (int r = 1; r <= RESERVOIR_COUNT; ++r) {
      evap += RESOUTA(17, r);
      seep += RESOUTA(18, r);
      pcp += RESOUTA(19, r);
      in += RESOUTA(20, r);
      out += RESOUTA(21, r);
      sed_in += RESOUTA(3, r);
      sed_out += RESOUTA(4, r);
      vol += RES_VOL(r);
      sed += RES_VOL(r) * RES_SED(r);
    }
    constexpr float settled = 0.0f;
    VBL(evap, seep, pcp, in, out, WSHD_RES_VOL_INIT, WSHD_RES_SED_INIT, sed_in, sed_out, settled,
        vol, sed, WSHD_RES_BAL_HA);
  }
}

}  // namespace okav
