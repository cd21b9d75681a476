; A small key turns, the clasp springs, and the pages fall open.
i "scrape" 0.22 0.12 0.3 2600 2000
i "click"  0.64 0.03 0.7 2600
i "metal"  0.76 0.25 0.5 1700
i "swish"  1.3  0.35 0.6 1200 3600
i "thud"   1.66 0.25 0.6 110
