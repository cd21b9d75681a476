; Tape is pulled round twice and torn off, and the current hums.
i "scrape" 0.1 0.28 0.5 1600 3400
i "scrape" 0.44 0.28 0.5 1800 3800
i "click" 0.8 0.03 0.6 3000
i "buzz" 1 0.5 0.25 60 120
