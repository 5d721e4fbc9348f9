Willow Creek soil profile: forest loam
 Profile:   WILLOW-L
 Hydrologic group:      B
 Deepest roots (mm)              1200.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.300
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         150.00      600.00     1200.00
 Bulk density (g/cm3)              1.10        1.40        1.50
 Available water (mm/mm)           0.22        0.17        0.15
 Saturated conduct. (mm/h)        25.00       12.00        7.00
 Organic carbon (% mass)           3.50        1.10        0.50
 Clay (%)                         15.00       20.00       24.00
 Silt (%)                         45.00       42.00       40.00
 Sand (%)                         40.00       38.00       36.00
 Rock fragments (% vol.)           2.00        5.00        8.00
 Surface albedo (fraction)         0.10
 USLE erodibility K                0.30
