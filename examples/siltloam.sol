Willow Creek soil profile: silt loam
 Profile:   WILLOW-SIL
 Hydrologic group:      B
 Deepest roots (mm)              1500.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.500
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         300.00      800.00     1500.00
 Bulk density (g/cm3)              1.35        1.45        1.55
 Available water (mm/mm)           0.20        0.18        0.16
 Saturated conduct. (mm/h)        12.00        8.00        5.00
 Organic carbon (% mass)           1.80        0.90        0.40
 Clay (%)                         18.00       22.00       26.00
 Silt (%)                         65.00       60.00       55.00
 Sand (%)                         17.00       18.00       19.00
 Rock fragments (% vol.)           0.00        0.00        2.00
 Surface albedo (fraction)         0.16
 USLE erodibility K                0.37
