; Three bolts draw back, and the heavy door swings.
i "metal" 0    0.2 0.6 420
i "metal" 0.11 0.2 0.6 360
i "metal" 0.22 0.4 0.8 240
i "creak" 0.4  0.75 0.7 20 48
i "thud"  1.18 0.3 0.6 70
