; A catch springs, and a lid creaks back.
i "click" 0    0.04 0.8 2200
i "creak" 0.1  0.5  0.7 45 105
i "knock" 0.62 0.2  0.7 210
i "chime" 0.75 0.6  0.3 1175
