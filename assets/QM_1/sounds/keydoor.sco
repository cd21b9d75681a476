; A great key throws the bolt, and the yard door creaks open.
i "scrape" 0.2  0.18 0.3 1800 1200
i "click"  0.5  0.04 0.6 1600
i "metal"  0.7  0.3  0.7 320
i "knock"  0.7  0.2  0.7 150
i "creak"  0.85 0.9  0.8 24 70
i "knock"  1.75 0.25 0.5 110
