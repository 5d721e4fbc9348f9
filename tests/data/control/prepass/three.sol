 three layers
 Profile:   THREE
 Hydrologic group:      B
 Deepest roots (mm)              1000.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.500
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)          10.00      300.00     1000.00
 Bulk density (g/cm3)              1.30        1.30        1.30
 Available water (mm/mm)           0.20        0.20        0.20
 Saturated conduct. (mm/h)        10.00       10.00       10.00
 Organic carbon (% mass)           1.00        1.00        1.00
 Clay (%)                         20.00       20.00       20.00
 Silt (%)                         40.00       40.00       40.00
 Sand (%)                         40.00       40.00       40.00
 Rock fragments (% vol.)           0.00        0.00        0.00
 Surface albedo (fraction)         0.10
 USLE erodibility K                0.30
