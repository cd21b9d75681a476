; A wooden button.
i "click" 0 0.02 0.5 2600
i "knock" 0 0.09 0.8 620
