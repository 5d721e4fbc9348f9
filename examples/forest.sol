 .Sol file Willow Creek forest loam
 Soil Name: WILLOW-L
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1200.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.300
 Texture 1                :
 Depth                [mm]:      150.00      600.00     1200.00
 Bulk Density Moist [g/cc]:        1.10        1.40        1.50
 Ave. AW Incl. Rock Frag  :        0.22        0.17        0.15
 Ksat. (est.)      [mm/hr]:       25.00       12.00        7.00
 Organic Carbon [weight %]:        3.50        1.10        0.50
 Clay           [weight %]:       15.00       20.00       24.00
 Silt           [weight %]:       45.00       42.00       40.00
 Sand           [weight %]:       40.00       38.00       36.00
 Rock Fragments   [vol. %]:        2.00        5.00        8.00
 Soil Albedo (Moist)      :        0.10
 Erosion K                :        0.30
