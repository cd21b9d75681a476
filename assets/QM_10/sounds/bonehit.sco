; A part snaps into its place.
i "knock" 0    0.12 0.9 420
i "click" 0.07 0.03 0.6 3000
