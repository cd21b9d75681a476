; A cover is lifted and laid back.
i "click" 0    0.03 0.6 2600
i "swish" 0.03 0.45 0.8 700 2200
i "metal" 0.5  0.3  0.3 520
i "thud"  0.5  0.2  0.5 120
