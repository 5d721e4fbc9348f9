Willow Creek soil profile: made ground
 Profile:   WILLOW-URB
 Hydrologic group:      C
 Deepest roots (mm)              1000.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.200
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         300.00     1000.00
 Bulk density (g/cm3)              1.60        1.65
 Available water (mm/mm)           0.12        0.11
 Saturated conduct. (mm/h)         4.00        2.00
 Organic carbon (% mass)           0.80        0.30
 Clay (%)                         25.00       28.00
 Silt (%)                         35.00       34.00
 Sand (%)                         40.00       38.00
 Rock fragments (% vol.)          10.00       15.00
 Surface albedo (fraction)         0.20
 USLE erodibility K                0.25
