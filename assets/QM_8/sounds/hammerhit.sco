; Two blows, and a clatter.
i "knock" 0.42 0.2 0.8 170
i "metal" 0.42 0.15 0.3 900
i "knock" 0.82 0.25 0.9 140
i "crackle" 0.84 0.3 0.5 1200 700 60
i "knock" 1.35 0.15 0.4 380
