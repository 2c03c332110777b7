% The loops of the worries in the thought chamber, one to each, heard softly through the tank's water. Each
% is kept gentle: up to nine of them play at once.

% A letter that will not stay shut: its flap flutters, and now and then the post bell dings.
effect envelopesound length=2 loop gain=-12
  synth at=0,0.5: 0.22 pinknoise bandpass 3000 1.2q tremolo 30 80 fade h 0.02 0.22 0.12
  synth at=1.1: 0.3 pinknoise bandpass 2400 1q tremolo 24 70 fade h 0.03 0.3 0.15
  notes program=14 tempo=160 at=1.45 gain=-8 reverb=0.4: e''2

% A firework's fuse fizzing, and a low whoosh of what it might do.
effect rocketsound length=2 loop gain=-13
  synth: 2 whitenoise highpass 4000 tremolo 17 60 fade q 0.1 2 0.1
  synth gain=-4: 2 brownnoise lowpass 300 tremolo 0.5 50 fade q 0.2 2 0.2
  synth gain=-12 at=0.3,1.3: 0.5 sine 300:900 fade h 0.1 0.5 0.3

% Sums being done on a little adding machine: tap-tap-tap, then the paper rolls on.
effect taxsound length=2 loop gain=-12
  drums tempo=120 gain=-2: claves x.o.x.o.xo..x...
  synth at=1.5 gain=-6: 0.3 pinknoise bandpass 1800 2q fade h 0.01 0.3 0.2
  notes program=8 tempo=200 at=1.2 gain=-10: c''/ z/ c''/

% A skull's teeth chattering, hollow and a little silly.
effect skullsound length=1.5 loop gain=-11
  drums tempo=160 gain=-1: hiblock xoxo..xo........, loblock ....x.......o...
  notes program=13 tempo=240 at=0.9 gain=-10 reverb=0.35: e/ c/ A,

% A baby who wants something, wailing softly through the water.
effect crysound length=2.4 loop gain=-15
  synth: 0.9 sine 520:700 tremolo 6 30 fade h 0.15 0.9 0.4
    then: lowpass 1800
  synth at=1.1: 1 sine 560:440 tremolo 6 30 fade h 0.1 1 0.5
    then: lowpass 1600
  synth gain=-10 at=0,1.1: 0.9 triangle 1040:1400 tremolo 6 40 fade h 0.15 0.9 0.4

% Tick, tock: an alarm clock too near the ear.
effect clocksound length=1 loop gain=-10
  drums tempo=120 gain=0: rim X.......o.......
  synth at=0.02,0.52 gain=-14: 0.03 sine 3200 fade 0.002 0.03 0.02

% Coins that jingle away: a few bright clinks that spill down.
effect coinsound length=2 loop gain=-14
  notes program=14 tempo=220 reverb=0.3: e'''/ c'''/ g''/ z3 z/ a''/ e''/
  synth at=0,0.15,0.3 gain=-8: 0.05 sine 4200 fade 0.002 0.05 0.04

% A storm cloud: rain on the lid, with thunder grumbling far off.
effect cloudsound length=3 loop gain=-12
  synth: 3 pinknoise highpass 900 lowpass 5000 tremolo 9 25 fade q 0.3 3 0.3
  synth at=0.8 gain=-3: 1.8 brownnoise lowpass 140 tremolo 3 60 fade q 0.3 1.8 1.2

% The neighbour's chainsaw, heard through two walls and a tank of warm water.
effect chainsawsound length=1.2 loop gain=-15
  synth: 1.2 sawtooth 92 tremolo 18 55 fade q 0.05 1.2 0.05
    then: lowpass 900
  synth gain=-8: 0.6 sawtooth 130:110 fade q 0.05 0.6 0.2
    then: lowpass 1200
  synth gain=-8 at=0.6: 0.6 sawtooth 110:138 fade q 0.2 0.6 0.05
    then: lowpass 1200
