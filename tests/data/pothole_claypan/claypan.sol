Willow Creek soil profile: clay over a claypan
 Profile:   WILLOW-CP
 Hydrologic group:      D
 Deepest roots (mm)               350.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.000
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         100.00      350.00
 Bulk density (g/cm3)              1.60        1.60
 Available water (mm/mm)           0.12        0.12
 Saturated conduct. (mm/h)         1.00        0.05
 Organic carbon (% mass)           2.00        0.50
 Clay (%)                         55.00       55.00
 Silt (%)                         30.00       30.00
 Sand (%)                         15.00       15.00
 Rock fragments (% vol.)           0.00        0.00
 Surface albedo (fraction)         0.12
 USLE erodibility K                0.30
