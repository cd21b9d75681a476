; A cover clatters aside.
i "click"   0    0.03 0.7 1700
i "ratchet" 0.04 0.5  0.5 30 16
i "swish"   0.04 0.45 0.3 700 1500
i "metal"   0.58 0.3  0.6 480
