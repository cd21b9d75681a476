; The lights come on, one after another.
i "chime" 0    0.6 0.6 523
i "chime" 0.14 0.6 0.6 659
i "chime" 0.28 0.6 0.6 784
i "chime" 0.44 1.4 0.8 1047
