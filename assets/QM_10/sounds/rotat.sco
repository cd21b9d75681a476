; The handwheel spins the works of the door.
i "ratchet" 0   1.1 0.8 9 24
i "metal"   1.1 0.4 0.7 260
