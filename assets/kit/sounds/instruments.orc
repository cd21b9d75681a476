; The instruments of every effect. A score line is
;
;     i "knock" START SECONDS LOUDNESS PITCH [more]
;
; with loudness from 0 to 1 (only the balance within a sound matters) and pitches in hertz.
; A package may add instruments of its own in its sounds/*.orc.

sr = 44100
ksmps = 16
nchnls = 1
0dbfs = 4 ; headroom: the build sets the level afterwards
seed 7

opcode Decay, a, 0
    aLevel transeg 0, 0.002, 0, 1, p3 - 0.002, -6, 0
    xout aLevel * p4
endop

opcode Swell, a, i
    iPeak xin
    aLevel linseg 0, p3 * iPeak, 1, p3 * (1 - iPeak), 0
    xout aLevel * p4
endop

opcode Hold, a, 0
    iEdge = min(0.03, p3 / 4)
    xout linen:a(p4, iEdge, p3, iEdge * 2)
endop

; --- Struck: LOUDNESS PITCH

instr click ; a switch or a latch: 1500 to 4000 Hz, 0.03 s
    out butterbp(noise:a(3, 0), p5, p5 * 0.6) * Decay()
endin

instr knock ; wood: 120 Hz for a door, 600 for a peg; 0.1 to 0.3 s
    aBody = poscil(1, p5) + poscil(0.5, p5 * 2.57) * expon:a(1, p3, 0.01) + poscil(0.3, p5 * 4.64) * expon:a(1, p3, 0.0001)
    out (aBody + butterlp(noise:a(1.5, 0), p5 * 8) * expon:a(1, 0.03, 0.01)) * Decay()
endin

instr thud ; something soft and heavy: 60 to 120 Hz, 0.3 s
    out (poscil(1, expon:k(p5 * 1.8, p3, p5 * 0.6)) + butterlp(noise:a(2, 0), p5 * 5) * expon:a(1, 0.1, 0.05)) * Decay()
endin

instr metal ; iron: 200 Hz for a gate, 2500 for a coin; 0.2 to 1.5 s
    aLow = poscil(0.6, p5) + poscil(0.5, p5 * 1.48) + poscil(0.4, p5 * 2.31)
    aHigh = poscil(0.4, p5 * 3.17) + poscil(0.3, p5 * 4.53) + poscil(0.2, p5 * 5.97)
    out (aLow + aHigh * expon:a(1, p3, 0.03) + noise:a(0.6, 0) * expon:a(1, 0.02, 0.01)) * Decay() * 0.6
endin

instr chime ; a small tuned bell: 0.4 to 2 s
    out (poscil(0.8, p5) + poscil(0.25, p5 * 2.01) + poscil(0.2, p5 * 4.07) * expon:a(1, p3, 0.005)) * Decay()
endin

instr pluck ; a string
    out tone(pluck(1.5, p5, p5, 0, 1), p5 * 6) * Decay()
endin

instr bubble ; a drop or a bubble: 400 to 1200 Hz, 0.08 s
    out poscil(1, expon:k(p5, p3, p5 * 2.4)) * Decay()
endin

; --- Gliding: LOUDNESS PITCH LAST_PITCH

instr swish ; air, cloth, paper, a blade, steam
    kPitch expon p5, p3, p6
    out butterbp(noise:a(2.5, 0), kPitch, kPitch * 0.7) * Swell(0.35)
endin

instr scrape ; stone, a drawer, a saw, digging
    kPitch expon p5, p3, p6
    out butterbp(noise:a(3, 0), kPitch, kPitch * 0.5) * (0.6 + randi:a(0.4, 90)) * Hold()
endin

instr creak ; a hinge or a rope; the pitches are its rate of catching: 20 to 120
    aCatches mpulse 9, 1 / (expon:k(p5, p3, p6) * (1 + randi:k(0.2, 14)))
    out (mode(aCatches, 520, 14) + mode(aCatches, 910, 18) + mode(aCatches, 1730, 22) * 0.6) * Swell(0.4) * 0.5
endin

instr ratchet ; a pawl, a chain, a dial; the pitches are its ticks a second: 6 to 40
    aTicks mpulse 3, 1 / expon:k(p5, p3, p6)
    out (mode(aTicks, 1350, 16) + mode(aTicks, 2900, 24) * 0.5 + mode(aTicks, 380, 6)) * Hold()
endin

instr whistle ; a pure note: a beep, a bird, a squeak
    out poscil(0.7, expon:k(p5, p3, p6)) * Hold()
endin

instr buzz ; a motor, a buzzer, mains hum
    kPitch expon p5, p3, p6
    out butterlp(vco2(0.6, kPitch) + vco2(0.3, kPitch * 1.01), 1600) * Hold()
endin

instr call ; an animal or a horn; a seventh number is its vowel: 500 "oo", 1100 "ah", 1800 "eh"
    aReed vco2 1, expon:k(p5, p3, p6) * (1 + randi:k(0.02, 30))
    out (butterbp(aReed, p7, 260) * 2.5 + butterbp(aReed, p7 * 2.1, 400) * 1.5) * Swell(0.2)
endin

instr water ; a splash or a pour
    kPitch expon p5, p3, p6
    aBabble = reson(noise:a(1, 0), kPitch * (1 + randh:k(0.6, 38)), 45, 2) * 0.25
    out (aBabble + butterbp(noise:a(0.7, 0), kPitch * 3, kPitch * 3)) * Swell(0.15)
endin

instr crackle ; sparks, leaves, applause; a seventh number is the crackles a second
    aBursts follow2 dust:a(1, p7), 0.001, 0.03
    kPitch expon p5, p3, p6
    out butterbp(noise:a(40, 0) * aBursts, kPitch, kPitch) * Swell(0.25)
endin
