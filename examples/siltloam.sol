 .Sol file Willow Creek silt loam
 Soil Name: WILLOW-SIL
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                :
 Depth                [mm]:      300.00      800.00     1500.00
 Bulk Density Moist [g/cc]:        1.35        1.45        1.55
 Ave. AW Incl. Rock Frag  :        0.20        0.18        0.16
 Ksat. (est.)      [mm/hr]:       12.00        8.00        5.00
 Organic Carbon [weight %]:        1.80        0.90        0.40
 Clay           [weight %]:       18.00       22.00       26.00
 Silt           [weight %]:       65.00       60.00       55.00
 Sand           [weight %]:       17.00       18.00       19.00
 Rock Fragments   [vol. %]:        0.00        0.00        2.00
 Soil Albedo (Moist)      :        0.16
 Erosion K                :        0.37
