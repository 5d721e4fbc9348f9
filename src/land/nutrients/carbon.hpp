// Soil carbon model 1: the response curves and rate laws of its daily
// decomposition (shared with carbon model 2 where noted), and the fine-soil
// mass of a layer as the model reckons it.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// Fine-soil mass of layer k of HRU j (kg/ha): thickness over one hectare
// times the bulk density, less the rock fragments as the layer's SOL_ROCK
// holds them.  Carbon model 1 and the organic nitrogen carried off with its
// sediment reckon the layer's humus through this one mass.
inline float carbon_soil_mass(int k, int j) {
  const float thick = k == 1 ? SOL_Z(1, j) : SOL_Z(k, j) - SOL_Z(k - 1, j);
  return thick / 1000.0f * 10000.0f * SOL_BD(k, j) * 1000.0f * (1.0f - SOL_ROCK(k, j) / 100.0f);
}

// Water factor of decomposition from field-capacity, stored and wilting-point
// water, each including the wilting-point water (mm): 0 to 1.
float FWF(float& fc, float& sw, float& wp);
// Aeration factor from air-filled and total porosity (fractions): 0.5 to 1.
float FOF(float& air, float& por);
// Temperature factor of decomposition (degrees C): 0 to 1; 0 at or below
// -5 and at or above 50.  Used by both carbon models.
float FCGD(float& t);
// Tillage factor (1 or more); decays the layer's tillage intensity `f` in
// place by up to 2 % a day in proportion to its wetness (sw over sat, mm).
float FTILF(float& f, float& sw, float& sat);
// Carbon saturation content (percent) of a layer with `clay` percent clay.
float FCX(float& clay);
// Humus carbon decomposed today (kg C/ha).
float FSOL_CDEC(float& cbn, float& cx, float& rate, float& till_f, float& decomp_f, float& hum_c);
// C:N ratio of the humus formed from a pool of C:N `ratio` (reference
// `ref_ratio`) in a layer of `mass` kg/ha holding `no3` kg N/ha.
float FCNNEW(float& no3, float& mass, float& ratio, float& ref_ratio);
// Humification coefficient from clay and carbon content and saturation content.
float FHC(float& clay, float& cbn, float& cx);
// Net mineralisation (kg/ha) of `decomp` (in/out) of a pool of size `pool`
// with ratio `ratio`, forming humus of ratio `new_ratio` with coefficient
// `hum_coef`; immobilisation is held within `avail`; `fraction` (out) is the
// decomposed share of the pool; `c_frac` the carbon share of the amount.
float FNETMIN(float& decomp, float& ratio, float& new_ratio, float& hum_coef, float& fraction,
              float& pool, float& avail, float& c_frac);

// The net-mineralisation limit with the nutrient per unit of decomposed
// carbon given directly (1/ratio - coef/new_ratio, its terms already 0 where
// a ratio is infinite): what FNETMIN does after forming it.
float net_mineralisation(float& decomp, float per_carbon, float& fraction, float pool, float avail,
                         float c_frac);

// The net nitrogen of the residue and manure of layer k of HRU j and the
// nitrogen freed by its humus, settled in the mineral pools: releases go to
// ammonium, immobilisation draws on ammonium first and on nitrate when
// ammonium runs out (residue before manure), the humus release comes last.
void carbon_mineral_nitrogen(int k, int j, float rsd_net_n, float man_net_n, float humus_n);

}  // namespace okav
