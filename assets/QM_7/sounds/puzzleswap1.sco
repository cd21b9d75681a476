; A switch snaps and a filament hums.
i "click" 0    0.03 1    3100
i "buzz"  0.02 0.12 0.25 110 140
