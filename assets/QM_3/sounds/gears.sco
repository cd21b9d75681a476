; The lever goes over, and wooden teeth gather speed.
i "creak"   0   0.35 0.5 60 30
i "knock"   0.4 0.2  0.8 160
i "ratchet" 0.5 1.6  0.6 5 18
i "scrape"  0.5 1.6  0.3 150 300
