; A catch springs with a ding, and a little hatch swings.
i "click" 0    0.03 1   2000
i "chime" 0.04 0.8  0.4 1320
i "creak" 0.2  0.6  0.6 60 110
i "knock" 0.8  0.14 0.5 260
