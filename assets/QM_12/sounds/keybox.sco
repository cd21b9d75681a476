; Tokens trip a catch, and the cupboard opens.
i "ratchet" 0    0.2  0.5 22 34
i "knock"   0.2  0.15 1   320
i "creak"   0.3  0.7  0.5 70 36
