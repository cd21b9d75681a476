; Three strokes of the knife, the cord parts, and the lid lifts.
i "scrape" 0.23 0.13 0.5 2600 3800
i "scrape" 0.37 0.13 0.4 3600 2500
i "scrape" 0.5  0.13 0.6 2600 4200
i "swish"  0.64 0.2  0.6 3000 7000
i "pluck"  0.74 0.4  0.9 165
i "knock"  1.12 0.12 0.5 380
i "chime"  1.75 0.8  0.3 1568
