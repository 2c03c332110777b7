% A knock against the crystal. It is struck many times a second, so it is short and has no hard edge.
effect crystalhit length=0.45 gain=-2
  notes program=98 tempo=300 reverb=0.3: [c'a']
  synth gain=-4: 0.3 sine 2794 fade l 0.002 0.3 0.29
  synth gain=-8: 0.05 sine 520:330 fade 0.002 0.05 0.04

% A breath through the wand, and the bubble wobbles loose.
effect test8fire
  synth gain=-7: 0.25 pinknoise fade q 0.08 0.25 0.15
    then: bandpass 1400 900
  synth at=0.08: 0.3 sine 240/760 tremolo 22 60 fade q 0.02 0.3 0.14

% A gulp, and up he floats.
effect test8rise length=1.6
  synth: 0.11 sine 620/170 fade 0.004 0.11 0.04
  notes program=46 tempo=280 at=0.1 gain=-2 reverb=0.4: F/A/c/e/f/a/c'/e'2
  synth at=0.1 gain=-9: 0.9 sine 350/1050 tremolo 9 70 fade q 0.1 0.9 0.5

% The pop, a spatter of suds, and a slide whistle all the way down.
effect test8fall
  synth gain=2: 0.04 sine 500/1900 fade 0.001 0.04 0.015
  synth gain=-9 at=0.02: 0.18 whitenoise fade l 0.002 0.18 0.17
    then: highpass 3500
  synth gain=-4 at=0.08: 0.45 triangle 1400/330 fade q 0.02 0.45 0.1
