; One stroke of the pump: a squeak and a gush.
i "creak" 0    0.22 0.5 90 130
i "water" 0.15 0.4  0.9 520 760
