; The jackpot's bells.
i "chime" 0    0.5 0.7 784
i "chime" 0.12 0.5 0.7 988
i "chime" 0.24 0.5 0.7 1175
i "chime" 0.36 1.4 1   1568
