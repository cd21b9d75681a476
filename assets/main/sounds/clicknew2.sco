; Setting out: a stamp, and two notes of the post horn.
i "thud" 0 0.15 0.8 130
i "call" 0.05 0.16 0.5 392 392 700
i "call" 0.2 0.42 0.6 523 523 750
