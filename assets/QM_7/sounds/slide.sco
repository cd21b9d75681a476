; Something slides to its stop.
i "scrape" 0   0.45 0.7 900 1700
i "swish"  0   0.5  0.5 1200 2600
i "knock"  0.5 0.1  0.6 430
