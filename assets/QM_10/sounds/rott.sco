; The handwheel seats with a short twist.
i "ratchet" 0    0.35 0.8 26 14
i "metal"   0.35 0.2  0.4 700
