; A rod swings in, iron trembles and snaps to the magnet, and the catch is laid on the cobbles.
i "swish"   0    0.4  0.3  500 1100
i "buzz"    0.4  0.35 0.12 90 220
i "ratchet" 0.5  0.22 0.15 24 40
i "click"   0.74 0.03 1    3000
i "metal"   0.74 0.7  0.8  1250
i "metal"   2.1  0.4  0.5  1700
i "metal"   2.2  0.3  0.25 1900
