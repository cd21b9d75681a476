; An idea: two soft bells.
i "chime" 0 0.6 0.6 880
i "chime" 0.12 0.9 0.6 1175
