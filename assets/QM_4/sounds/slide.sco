; Something slides along its runner and stops: a lid, or the dial.
i "scrape"  0    0.25 0.4 900 1500
i "ratchet" 0.22 0.28 0.5 30 22
i "click"   0.5  0.03 0.8 2200
