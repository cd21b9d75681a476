; Leaning in for a closer look.
i "swish" 0 0.3 0.8 450 1700
i "pluck" 0.16 0.25 0.25 392
