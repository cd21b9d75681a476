; The rope pays out as the gate rises; the miller lands and wakes.
i "creak"   0.2 2    0.5 25 45
i "ratchet" 0.2 2    0.4 12 12
i "thud"    2.3 0.3  0.9 75
i "call"    2.5 0.35 0.5 130 190 500
