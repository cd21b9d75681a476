; A small key goes in and turns.
i "scrape" 0    0.14 0.5 2600 3400
i "click"  0.16 0.03 0.9 2600
i "metal"  0.22 0.2  0.4 1900
