; One thing is fitted to another.
i "swish" 0    0.18 0.3 900 1800
i "knock" 0.16 0.12 1   430
i "knock" 0.26 0.14 0.6 640
