; The launch rumbles down the slip, splashes, hoots and chugs away.
i "scrape" 0 1 0.5 160 420
i "water" 0.95 0.9 0.9 500 1000
i "call" 1.7 0.6 0.6 294 290 500
i "thud" 2.3 0.2 0.5 80
i "thud" 2.6 0.2 0.45 80
i "thud" 2.9 0.2 0.35 80
i "thud" 3.2 0.2 0.25 80
i "thud" 3.5 0.2 0.15 80
