; An enamel tile is tapped.
i "click" 0 0.02 0.5 3200
i "chime" 0 0.18 0.7 1320
