; A wooden tile starts to slide.
i "knock"  0    0.08 0.9  520
i "scrape" 0.03 0.3  0.15 700 1000
