; The winch's wheel gives, spins and runs down.
i "creak"   0    0.3  0.6 30 80
i "metal"   0.22 0.3  0.5 260
i "ratchet" 0.25 0.75 0.6 7 24
i "ratchet" 1    0.75 0.6 24 6
i "metal"   1.75 0.35 0.4 220
