; A lever rattles over its notches and clanks home.
i "ratchet" 0 0.35 0.6 26 12
i "metal" 0.38 0.5 0.8 260
i "thud" 0.38 0.25 0.5 80
