; The crank seats itself, and the slats rattle up.
i "metal"   0.28 0.2  0.5 700
i "ratchet" 0.4  0.85 0.6 8 26
i "ratchet" 1.25 0.85 0.6 26 8
i "scrape"  0.45 1.6  0.25 400 800
i "knock"   2.1  0.2  0.7 190
