; The handwheel winds the gate up, and the pond pours through.
i "metal"   0.3  0.3 0.6 480
i "ratchet" 0.45 1.4 0.5 10 16
i "water"   0.8  1.9 0.7 500 1100
i "bubble"  1.9  0.08 0.3 600 900
