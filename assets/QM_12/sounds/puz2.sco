; A brass token in its groove.
i "knock" 0 0.08 0.8 540
i "metal" 0 0.2  0.4 1900
