; The locker's panel rolls up.
i "click"   0    0.03 0.8 1800
i "ratchet" 0.15 0.8  0.5 14 28
i "scrape"  0.15 0.8  0.3 500 900
i "knock"   0.96 0.2  0.9 240
