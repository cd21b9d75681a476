; A sail is pulled away and drops.
i "swish" 0    0.25 0.6 700 1600
i "swish" 0.2  0.55 1   2000 450
i "thud"  0.7  0.25 0.3 90
