; Water fills a tall tube, and a bottle bobs up in it.
i "water"  0.3  1.6  0.9 350 1100
i "bubble" 0.7  0.08 0.4 420
i "bubble" 1.1  0.08 0.4 560
i "bubble" 1.5  0.08 0.4 740
i "chime"  1.95 0.4  0.3 1900
