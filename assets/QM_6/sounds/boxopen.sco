; Two catches spring, and a little door swings.
i "click" 0    0.03 0.8 2600
i "click" 0.09 0.03 0.9 1900
i "chime" 0.1  0.6  0.35 1319
i "creak" 0.2  0.55 0.5 50 95
i "knock" 0.8  0.15 0.6 260
