; A wooden tile is lifted.
i "knock" 0    0.1  0.7 560
i "click" 0.01 0.03 0.3 2200
