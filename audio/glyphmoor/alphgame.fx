% A letter drops into the ink: a wet blot, and a nib's tick on the rim.
effect splash length=0.45
  synth gain=-4: 0.09 sine 620/180 fade 0.002 0.09 0.06
  synth at=0.01 gain=-12: 0.2 brownnoise fade 0.005 0.2 0.15
    then: lowpass 900
  drums tempo=240 at=0.05 gain=-8: mutetriangle X

% A word spelt: the reading-room bell, and a harpsichord runs up to it.
effect alphwin length=1.6
  notes program=6 tempo=200: c/e/g/c'/e'/g'/ c''2
  notes program=14 tempo=120 at=0.45 gain=-6: [c'g']4
  drums tempo=200 at=0.45 gain=-10: triangle X

% Misspelt: pizzicato strings tiptoe down, and a page is torn out.
effect alphlose length=1.7
  notes program=45 tempo=160: e'/c'/a/^f/ d2 z A,2
  synth at=0.95 gain=-10: 0.35 pinknoise tremolo 40 70 fade 0.01 0.35 0.2
    then: bandpass 2400 1.2
