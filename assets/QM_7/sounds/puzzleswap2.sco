; A wet copper tile.
i "knock"  0    0.1  0.7 520
i "bubble" 0.04 0.08 1   760
