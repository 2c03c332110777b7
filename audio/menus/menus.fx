% Two fingers in the mouth: a short note, and a long one that swoops up. It calls the dorg.
effect whistle gain=-3
  synth: 0.13 sine 1500/2500 fade h 0.02 0.13 0.04
  synth at=0.2: 0.12 sine 2300/1450 fade h 0.02 0.12 0.02
  synth at=0.3: 0.3 sine 1450/2800 fade h 0.02 0.3 0.1
  synth gain=-20 at=0,0.22: 0.3 whitenoise bandpass 2200 2q fade h 0.04 0.3 0.2
  all: reverb 25

% A record broken: bells race to the top, and the hall applauds.
effect statwin length=2.2
  notes program=9 tempo=190 reverb=0.3: C/E/G/c/ E/G/c/e/ g c'4
  notes program=61 tempo=190 gain=-3 reverb=0.3: z4 .[B,DG] [CEGc]4
  notes program=126 gain=-9 at=0.7: c4
  all: fade h 0 2.2 0.6
