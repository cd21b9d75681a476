; Steel runs on rollers to its stop.
i "scrape" 0   0.7  0.7 380 620
i "knock"  0.7 0.18 0.7 190
