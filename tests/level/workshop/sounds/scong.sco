; For the final animation.
i "chime" 0 0.3 0.4 880
