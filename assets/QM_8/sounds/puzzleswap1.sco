; A card is turned.
i "swish" 0 0.1 0.5 1800 3600
i "knock" 0.08 0.08 0.5 640
