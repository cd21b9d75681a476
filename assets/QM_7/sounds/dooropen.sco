; The bolts draw back and the door swings.
i "ratchet" 0    0.2  0.5 20 30
i "knock"   0.2  0.18 0.8 170
i "creak"   0.3  0.85 0.8 28 82
i "knock"   1.15 0.2  0.4 120
