; The drive swallows the disk, seeks, and beeps.
i "click"   0    0.03 0.9 1700
i "buzz"    0.1  0.2  0.4 110 150
i "buzz"    0.36 0.14 0.4 190 140
i "buzz"    0.54 0.14 0.4 120 170
i "whistle" 0.74 0.14 0.5 1320 1320
