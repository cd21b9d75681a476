; Two catches spring, and a lid swings up.
i "click" 0    0.04 1    2100
i "click" 0.12 0.04 1    1700
i "creak" 0.2  0.6  0.5  35 100
i "knock" 0.8  0.2  0.6  200
i "chime" 0.85 0.8  0.3  784
i "chime" 0.97 0.9  0.3  1175
