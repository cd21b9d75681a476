; One hard thing meets another: a stone, a blade, a battery in its bay.
i "knock" 0    0.2  1   420
i "click" 0    0.03 0.5 2400
i "thud"  0.01 0.25 0.6 110
i "knock" 0.14 0.3  0.2 560
