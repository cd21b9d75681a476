; A latch springs, and a lid swings up.
i "click" 0    0.03 1   2200
i "knock" 0.06 0.15 0.7 380
i "creak" 0.2  0.7  0.4 40 90
i "chime" 0.8  0.9  0.4 1047
