; The typewriter rings, and its roller feeds out the ticket.
i "chime"   0    1.1 0.8 2093
i "ratchet" 0.35 0.7 0.5 22 34
i "swish"   0.45 0.6 0.3 1800 3000
i "knock"   1.08 0.12 0.5 420
