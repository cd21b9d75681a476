; Two snips, a rustle of letters, and a tin that lands on the tiles.
i "scrape"  0.27 0.12 0.5 3200 5200
i "click"   0.4  0.03 0.7 3400
i "scrape"  0.58 0.14 0.5 3200 5400
i "click"   0.73 0.03 0.8 3600
i "swish"   0.95 0.3  0.5 900 2600
i "crackle" 1.05 0.6  0.3 2400 3200 50
i "metal"   1.8  0.25 0.6 900
