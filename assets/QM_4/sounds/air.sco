; Three breaths of the bellows, and the squeak of tight rubber.
i "swish"   0.4 0.4  0.9 500 1300
i "swish"   1   0.4  0.9 650 1700
i "swish"   1.6 0.4  0.9 800 2200
i "whistle" 2   0.14 0.2 900 1500
