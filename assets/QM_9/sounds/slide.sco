; Paper, cloth or a light shutter slides and settles.
i "swish"  0    0.55 0.8 900 2400
i "scrape" 0.05 0.45 0.2 700 1000
i "knock"  0.55 0.1  0.3 300
