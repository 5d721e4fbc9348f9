Willow Creek soil profile: clay loam
 Profile:   WILLOW-CL
 Hydrologic group:      C
 Deepest roots (mm)              1600.00
 Anion-excluded part of the pores (fraction):      0.500
 Crack volume (fraction)         0.500
 Layer values, top layer first, 12 columns each:
 Layer bottom depth (mm)         200.00      500.00     1000.00     1600.00
 Bulk density (g/cm3)              1.40        1.48        1.55        1.60
 Available water (mm/mm)           0.18        0.16        0.15        0.14
 Saturated conduct. (mm/h)         6.00        3.50        2.00        1.50
 Organic carbon (% mass)           2.10        1.20        0.60        0.30
 Clay (%)                         30.00       33.00       36.00       38.00
 Silt (%)                         40.00       38.00       36.00       35.00
 Sand (%)                         30.00       29.00       28.00       27.00
 Rock fragments (% vol.)           0.00        1.00        2.00        3.00
 Surface albedo (fraction)         0.13
 USLE erodibility K                0.28
