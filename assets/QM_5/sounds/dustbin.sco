; Tin slides on tin, and settles.
i "scrape" 0    0.3  0.4 900 1400
i "metal"  0.28 0.5  0.8 620
i "metal"  0.4  0.35 0.4 830
