% The result card comes down on a drum roll, which ends as it lands.
effect recepup length=1.5 gain=-2
  drums kit=48 tempo=240 gain=-3: snare ooooooxxxxXX
  notes program=47 tempo=160 gain=-4 reverb=0.25: G,,/G,,/G,,/G,,/ G,,/G,,/G,,/G,,/ C,2
  notes program=9 at=0.75 gain=-3 reverb=0.3: [ceg]3
  all: fade h 0 1.5 0.4

% It drops through the floor, and the conductor raps his stand.
effect recepdown length=0.8 gain=-3
  notes program=46 tempo=200 reverb=0.2: c'/4a/4g/4e/4 d/4c/4A/4G/4 E/4D/4C/
  drums at=0.45 tempo=130 gain=-2 reverb=0.1: claves xX
  all: fade h 0 0.8 0.1
