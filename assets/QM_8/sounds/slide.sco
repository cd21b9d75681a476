; A catch gives, and a panel runs along its groove.
i "click" 0.1 0.03 0.7 2400
i "click" 0.6 0.03 0.5 1800
i "scrape" 0.65 0.7 0.5 500 900
i "knock" 1.35 0.2 0.6 200
