; The guard winds up and takes four steps, and the gate swings.
i "ratchet" 0   0.5  0.4 10 30
i "metal"   0.6 0.2  0.7 330
i "metal"   0.9 0.2  0.7 280
i "metal"   1.2 0.2  0.7 330
i "metal"   1.5 0.2  0.7 280
i "creak"   1.7 1.1  0.5 30 70
i "chime"   2.6 0.8  0.4 784
