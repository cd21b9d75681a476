; A bolt lets go, and the doors run open against their stops.
i "metal"  0    0.3 0.7 310
i "swish"  0.1  0.5 0.35 3200 1400
i "creak"  0.2  0.8 0.6 30 70
i "scrape" 0.2  0.85 0.3 260 420
i "metal"  1.05 0.7 0.8 190
