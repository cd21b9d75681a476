; A heavy latch is thrown.
i "metal" 0    0.2  0.6 480
i "knock" 0.12 0.22 1   140
i "creak" 0.25 0.5  0.5 60 95
