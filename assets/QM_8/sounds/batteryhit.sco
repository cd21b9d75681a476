; The battery drops into its bay, and hums.
i "thud" 0.48 0.3 0.8 90
i "metal" 0.48 0.25 0.4 500
i "buzz" 0.6 0.35 0.2 90 110
