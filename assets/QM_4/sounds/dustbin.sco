; A catch springs, and a light door clatters open.
i "click" 0    0.03 0.9 2400
i "creak" 0.08 0.4  0.4 70 110
i "metal" 0.55 0.4  0.8 420
i "metal" 0.66 0.3  0.3 440
