; Two scoops of flour, each landing softly.
i "scrape" 0.2  0.35 0.3 500 900
i "swish"  0.55 0.3  0.5 900 400
i "thud"   0.8  0.25 0.4 90
i "scrape" 0.95 0.35 0.3 500 900
i "swish"  1.3  0.3  0.5 900 400
i "thud"   1.55 0.25 0.4 80
