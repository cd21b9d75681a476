; Three turns of a screw, and the cover drops.
i "creak" 0.15 0.22 0.6 80 120
i "creak" 0.5  0.22 0.6 85 125
i "creak" 0.85 0.22 0.6 90 130
i "metal" 1.2  0.2  0.4 2300
i "metal" 1.75 0.6  0.8 260
