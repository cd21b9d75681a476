; A token held fast in its groove knocks twice against the one in its way.
i "knock" 0    0.08 0.7  260
i "metal" 0    0.12 0.15 880
i "knock" 0.12 0.08 0.5  230
