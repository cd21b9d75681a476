; A bolt draws back, and heavy wood turns on its hinges.
i "metal" 0    0.25 0.6 380
i "knock" 0    0.18 0.8 170
i "creak" 0.2  0.8  0.8 28 64
i "thud"  1    0.25 0.5 90
