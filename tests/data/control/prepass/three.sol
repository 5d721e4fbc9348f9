 three layers
 Soil Name: THREE
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :      1000.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                :
 Depth                [mm]:       10.00      300.00     1000.00
 Bulk Density Moist [g/cc]:        1.30        1.30        1.30
 Ave. AW Incl. Rock Frag  :        0.20        0.20        0.20
 Ksat. (est.)      [mm/hr]:       10.00       10.00       10.00
 Organic Carbon [weight %]:        1.00        1.00        1.00
 Clay           [weight %]:       20.00       20.00       20.00
 Silt           [weight %]:       40.00       40.00       40.00
 Sand           [weight %]:       40.00       40.00       40.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.10
 Erosion K                :        0.30
