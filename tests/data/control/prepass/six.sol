 six layers
 Profile:   SIX
 Hydrologic group:      C
 Deepest roots (mm)              1800.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.500
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         100.00      300.00      600.00      900.00     1200.00     1800.00
 Bulk density (g/cm3)              1.30        1.30        1.30        1.30        1.30        1.30
 Available water (mm/mm)           0.20        0.20        0.20        0.20        0.20        0.20
 Saturated conduct. (mm/h)        10.00       10.00       10.00       10.00       10.00       10.00
 Organic carbon (% mass)           1.00        1.00        1.00        1.00        1.00        1.00
 Clay (%)                         20.00       20.00       20.00       20.00       20.00       20.00
 Silt (%)                         40.00       40.00       40.00       40.00       40.00       40.00
 Sand (%)                         40.00       40.00       40.00       40.00       40.00       40.00
 Rock fragments (% vol.)           0.00        0.00        0.00        0.00        0.00        0.00
 Surface albedo (fraction)         0.10
 USLE erodibility K                0.30
