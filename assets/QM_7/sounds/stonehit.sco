; A swing, and a hard knock with a ring to it.
i "swish" 0    0.3  0.25 500 1500
i "knock" 0.33 0.18 1    260
i "metal" 0.33 0.35 0.5  3100
i "metal" 0.46 0.25 0.25 3900
