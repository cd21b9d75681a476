; The seal hisses, and the steel door swings wide.
i "metal" 0    0.6 0.8 170
i "swish" 0.1  0.5 0.5 4000 1500
i "creak" 0.35 1.0 0.7 18 40
i "thud"  1.4  0.3 0.8 62
