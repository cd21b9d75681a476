; A pencil rings the entry, to a rising chime.
i "scrape" 0    0.3 0.3 2200 3400
i "chime"  0.25 0.7 0.5 784
i "chime"  0.39 0.7 0.5 988
i "chime"  0.53 1.1 0.6 1319
