; The cog is knocked home on its axle.
i "knock" 0.4  0.15 0.7 320
i "knock" 0.62 0.2  0.9 220
