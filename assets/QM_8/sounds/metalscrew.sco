; A dry thread turns, and iron rings.
i "ratchet" 0.05 1 0.5 14 22
i "whistle" 0.2 0.12 0.12 1900 2500
i "whistle" 0.7 0.12 0.12 2000 2700
i "metal" 1.1 0.4 0.6 620
