; A bolt snaps back, and a hinge creaks.
i "metal" 0 0.2 0.7 800
i "creak" 0.12 0.55 0.6 40 90
i "knock" 0.72 0.15 0.4 260
