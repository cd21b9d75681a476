; The map slides across the table.
i "swish" 0 0.55 0.7 2400 900
i "crackle" 0 0.5 0.25 4200 3000 70
