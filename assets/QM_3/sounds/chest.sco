; The catch springs, and the lid creaks back.
i "click" 0    0.03 0.7 2200
i "metal" 0.05 0.25 0.5 620
i "creak" 0.25 0.6  0.6 40 90
i "knock" 0.9  0.2  0.7 150
