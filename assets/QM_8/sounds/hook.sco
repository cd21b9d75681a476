; The hook dips into the lake, lifts the dripping key, and is laid down.
i "water" 0.45 0.45 0.6 700 1100
i "metal" 0.75 0.2 0.3 2200
i "bubble" 1.05 0.08 0.5 900
i "bubble" 1.3 0.08 0.4 700
i "knock" 1.95 0.2 0.6 300
