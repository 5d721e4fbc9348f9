Test soil: layer 2 without bulk density and conductivity
 Soil name: TEST-TWO
 Hydrologic group:      C
 Rooting depth (mm):                0.00
 Anion exclusion (fraction of porosity):           0.000
 Crack volume (fraction):        0.200
 Layer properties, top layer first:
 Layer bottom depth (mm)         200.00      800.00
 Bulk density (g/cm3)              1.35        0.00
 Available water (mm/mm)           0.15        0.12
 Sat. conductivity (mm/h)          8.00        0.00
 Organic carbon (%)                1.50        0.50
 Clay (%)                         22.00       30.00
 Silt (%)                         45.00       40.00
 Sand (%)                         33.00       30.00
 Rock fragments (%)                0.00        0.00
 Soil albedo (moist)               0.05
 USLE K                            0.25
