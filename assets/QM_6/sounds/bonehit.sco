; Something is pushed home, and seats itself.
i "knock" 0    0.12 0.6 520
i "knock" 0.3  0.18 0.9 300
i "click" 0.36 0.03 0.7 2400
