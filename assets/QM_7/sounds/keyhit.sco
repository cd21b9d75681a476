; Small metal things meet, and something gives.
i "metal"   0    0.18 0.6 2300
i "metal"   0.14 0.2  0.5 2750
i "ratchet" 0.3  0.35 0.4 16 28
i "click"   0.67 0.04 1   1900
