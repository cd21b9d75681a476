; A small mechanism catches and turns over.
i "click"   0    0.03 0.7 2600
i "ratchet" 0.05 0.4  0.4 12 24
i "metal"   0.5  0.25 0.6 880
i "knock"   0.5  0.12 0.6 340
