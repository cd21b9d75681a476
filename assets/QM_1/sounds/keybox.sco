; The rope runs over its pulleys, and the box lands.
i "ratchet" 0    0.8  0.3 8 26
i "ratchet" 0.8  0.8  0.3 26 8
i "creak"   0.1  1.4  0.4 50 30
i "thud"    1.62 0.3  1   85
i "knock"   1.62 0.18 0.7 240
