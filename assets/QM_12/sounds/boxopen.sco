; A bolt springs back, and a door swings.
i "click"  0    0.03 0.8 2400
i "metal"  0.08 0.35 0.7 620
i "knock"  0.1  0.15 0.8 210
i "creak"  0.3  0.55 0.4 46 90
