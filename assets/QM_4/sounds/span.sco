; One heave of the crowbar: iron bites, and a nail groans.
i "metal" 0    0.15 0.5 900
i "creak" 0.06 0.36 1   45 120
