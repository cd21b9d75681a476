; The phone's two-note beep.
i "whistle" 0    0.07 0.6 941  941
i "whistle" 0.06 0.1  0.6 1336 1336
