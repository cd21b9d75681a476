; The tin clinks into the dish; the cat mews, leaps and lands.
i "metal" 0.36 0.25 0.5 1400
i "metal" 0.56 0.15 0.25 1400
i "call"  0.66 0.16 0.6 560 820 1800
i "call"  0.8  0.36 0.7 820 520 1100
i "swish" 1.15 0.4  0.3 700 1800
i "thud"  1.65 0.25 0.6 100
