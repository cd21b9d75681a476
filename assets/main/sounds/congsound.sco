; A level is done: the post horn, and bells over it.
i "call" 0 0.17 0.6 392 392 750
i "call" 0.16 0.17 0.6 523 523 750
i "call" 0.32 0.17 0.6 659 659 800
i "call" 0.48 0.9 0.7 784 784 850
i "pluck" 0.48 1.4 0.5 131
i "chime" 0.48 1.2 0.3 1047
i "chime" 0.66 1.2 0.3 1319
i "chime" 0.84 1.2 0.3 1568
i "chime" 1.02 1.6 0.3 2093
