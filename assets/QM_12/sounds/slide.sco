; Rollers draw a note in, and two coins drop.
i "buzz"  0.15 0.7 0.3 110 130
i "swish" 0.15 0.7 0.4 1800 3200
i "metal" 1.2  0.4 0.8 2500
i "metal" 1.3  0.3 0.4 2500
i "metal" 1.55 0.4 0.8 2900
i "metal" 1.64 0.3 0.4 2900
