; The motor starts, and the slats rattle up.
i "metal" 0.1 0.3 0.6 300
i "buzz" 0.1 2 0.35 55 95
i "ratchet" 0.35 1.7 0.5 10 24
i "metal" 2.08 0.4 0.7 210
