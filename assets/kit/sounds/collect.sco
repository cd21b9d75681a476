; Into the satchel.
i "swish" 0 0.16 0.3 900 2600
i "pluck" 0.02 0.3 0.6 587
i "pluck" 0.09 0.3 0.6 740
i "pluck" 0.16 0.4 0.6 880
i "chime" 0.23 0.6 0.4 1760
