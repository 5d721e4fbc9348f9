Septic test soil: three-layer loam
 Soil name: TEST-LOAM
 Hydrologic group:      B
 Rooting depth (mm):             1200.00
 Anion exclusion (fraction of porosity):           0.400
 Crack volume (fraction):        0.300
 Layer properties, top layer first:
 Layer bottom depth (mm)         300.00      600.00     1200.00
 Bulk density (g/cm3)              1.30        1.40        1.50
 Available water (mm/mm)           0.20        0.18        0.16
 Sat. conductivity (mm/h)         10.00        5.00        2.00
 Organic carbon (%)                2.20        1.10        0.55
 Clay (%)                         20.00       25.00       30.00
 Silt (%)                         40.00       40.00       40.00
 Sand (%)                         40.00       35.00       30.00
 Rock fragments (%)                0.00        5.00       10.00
 Soil albedo (moist)               0.15
 USLE K                            0.30
