 .Sol file Willow Creek clay loam
 Soil Name: WILLOW-CL
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :      1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                :
 Depth                [mm]:      200.00      500.00     1000.00     1600.00
 Bulk Density Moist [g/cc]:        1.40        1.48        1.55        1.60
 Ave. AW Incl. Rock Frag  :        0.18        0.16        0.15        0.14
 Ksat. (est.)      [mm/hr]:        6.00        3.50        2.00        1.50
 Organic Carbon [weight %]:        2.10        1.20        0.60        0.30
 Clay           [weight %]:       30.00       33.00       36.00       38.00
 Silt           [weight %]:       40.00       38.00       36.00       35.00
 Sand           [weight %]:       30.00       29.00       28.00       27.00
 Rock Fragments   [vol. %]:        0.00        1.00        2.00        3.00
 Soil Albedo (Moist)      :        0.13
 Erosion K                :        0.28
