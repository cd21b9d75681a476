; The padlock springs and falls, and the cage's gate swings.
i "scrape"  0.2  0.12 0.3 3000 2200
i "ratchet" 0.35 0.25 0.3 14 22
i "click"   0.68 0.03 1   2400
i "metal"   1.03 0.3  0.8 620
i "metal"   1.23 0.3  0.4 700
i "creak"   1.1  0.7  0.6 70 120
