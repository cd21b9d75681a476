; A stiff cover falls open.
i "swish" 0   0.4  0.6 1200 3000
i "knock" 0.6 0.12 0.3 260
