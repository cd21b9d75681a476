; A button, static, and the jingle of the forecast.
i "click"   0.35 0.03 0.8 2600
i "crackle" 0.42 0.5  0.5 3000 1800 300
i "buzz"    0.42 0.4  0.2 50 100
i "chime"   0.95 0.5  0.6 659
i "chime"   1.15 0.8  0.6 988
