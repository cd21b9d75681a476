; Two bars of dance music: a beat, a leaping bass, and the tune of the frame on bells.
i "thud"  0.00 0.25 0.9 70
i "pluck" 0.22 0.3 0.5 131
i "chime" 0.00 0.7 0.5 659
i "thud"  0.45 0.25 0.9 70
i "pluck" 0.67 0.3 0.5 262
i "chime" 0.45 0.7 0.5 784
i "thud"  0.90 0.25 0.9 70
i "pluck" 1.12 0.3 0.5 131
i "chime" 0.90 0.7 0.5 523
i "thud"  1.35 0.25 0.9 70
i "pluck" 1.57 0.3 0.5 262
i "chime" 1.35 0.7 0.5 784
i "thud"  1.80 0.25 0.9 70
i "pluck" 2.02 0.3 0.5 131
i "chime" 1.80 0.7 0.5 659
i "thud"  2.25 0.25 0.9 70
i "pluck" 2.47 0.3 0.5 262
i "chime" 2.25 0.7 0.5 523
i "thud"  2.70 0.25 0.9 70
i "pluck" 2.92 0.3 0.5 131
i "chime" 2.70 0.7 0.5 784
i "thud"  3.15 0.25 0.9 70
i "pluck" 3.37 0.3 0.5 262
i "chime" 3.15 0.7 0.5 659
i "crackle" 3.3 1.2 0.4 1800 1500 70
