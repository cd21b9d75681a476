; A latch lets go, and a tin door swings.
i "click" 0    0.03 0.7 2200
i "metal" 0.06 0.5  0.8 520
i "creak" 0.25 0.5  0.5 50 95
