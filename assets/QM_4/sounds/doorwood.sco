; Once its bolts are drawn, the gate creaks open.
i "knock" 0   0.15 0.3 150
i "creak" 0.5 1    0.8 28 64
i "knock" 1.5 0.3  0.8 120
