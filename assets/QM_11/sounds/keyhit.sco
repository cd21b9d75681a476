; A key goes in and turns, and a hinge gives.
i "metal"   0.25 0.2  0.4 2300
i "ratchet" 0.4  0.3  0.4 18 30
i "click"   0.72 0.04 1   1900
i "creak"   0.82 0.6  0.4 45 90
