% The hd room on floor 2.

% A rod taken from the floor or the rack: a plastic tick and a little contact buzz.
effect hdclick length=0.18 gain=-6
  synth: 0.02 square 2400 fade h 0.001 0.02 0.015
  synth at=0.02 gain=-10: 0.12 sawtooth 180 lowpass 1200 tremolo 40 80 fade h 0.005 0.12 0.08

% A rod seated in its slot: a solid clack into the rack, and a short data chirp up.
effect hdsnap length=0.45 gain=-4
  drums kit=24: rim X
  synth at=0.04 gain=-4: 0.05 sine 110 fade h 0.002 0.05 0.04
  notes program=80 tempo=320 at=0.1 gain=-10: c'/ g'/ c''/

% The window shade on its rail: a fabric swish with the rattle of its pull cord.
effect hdwindow length=0.7 gain=-7
  synth: 0.6 pinknoise highpass 700 lowpass 4000 fade q 0.1 0.6 0.3
  synth at=0.05,0.18,0.31 gain=-12: 0.04 whitenoise bandpass 3500 2q fade h 0.002 0.04 0.03

% The computer humming once it is on: a steady fan and a purring power line, with the disk ticking now and then.
effect hdtv length=2 loop gain=-14
  synth: 2 brownnoise lowpass 700 highpass 120 fade 0 2 0
  synth gain=-8: 2 sine 120 tremolo 3 20 fade 0 2 0
  synth at=0.3,0.42,1.2 gain=-16: 0.02 whitenoise highpass 5000 fade h 0.001 0.02 0.015

% The hologram standing in the air: a shimmering chord with a slow warble, as light would sound.
effect holosound length=3 loop gain=-13
  synth: 3 sine 523 sine 659 sine 784 tremolo 1.5 40 fade 0 3 0
  synth gain=-10: 3 sine 1568 tremolo 6 70 fade 0 3 0
