; A flourish.
i "pluck" 0    0.4 0.7 392
i "pluck" 0.14 0.4 0.7 494
i "pluck" 0.28 0.4 0.7 587
i "chime" 0.44 1.4 1   784
