; The gate's bolts draw back, to a chime.
i "metal"  0    0.3 0.8 520
i "scrape" 0.12 0.3 0.4 1400 2000
i "metal"  0.42 0.4 1   380
i "chime"  0.5  0.9 0.4 784
i "chime"  0.65 1   0.4 1175
