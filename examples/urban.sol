 .Sol file Willow Creek made ground
 Soil Name: WILLOW-URB
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :      1000.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.200
 Texture 1                :
 Depth                [mm]:      300.00     1000.00
 Bulk Density Moist [g/cc]:        1.60        1.65
 Ave. AW Incl. Rock Frag  :        0.12        0.11
 Ksat. (est.)      [mm/hr]:        4.00        2.00
 Organic Carbon [weight %]:        0.80        0.30
 Clay           [weight %]:       25.00       28.00
 Silt           [weight %]:       35.00       34.00
 Sand           [weight %]:       40.00       38.00
 Rock Fragments   [vol. %]:       10.00       15.00
 Soil Albedo (Moist)      :        0.20
 Erosion K                :        0.25
