; A switch, and a blip.
i "click"   0    0.03 0.7 2800
i "whistle" 0.01 0.09 0.5 880 1170
