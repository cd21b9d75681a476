; A contact closes: sparks, and two pips.
i "crackle" 0.05 0.5 0.5 3000 4200 70
i "whistle" 0.3 0.09 0.4 880 880
i "whistle" 0.45 0.16 0.4 1320 1320
