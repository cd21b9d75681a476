; Two strokes of the sickle, and the weed slides into the water.
i "swish"   0.25 0.2 0.7 1500 4200
i "crackle" 0.35 0.2 0.4 1800 1200 60
i "swish"   0.7  0.2 0.7 4200 1500
i "crackle" 0.8  0.2 0.4 1800 1200 60
i "water"   1.3  0.6 0.6 900 500
