% The pepper-mill cannon: a crank of the mill and a little pop.
effect spicesound length=0.3
  drums tempo=240 gain=-4: guiro X.
  synth at=0.07 gain=-6: 0.08 sine 900/300 fade 0.002 0.08 0.05

% A spice caught: it bursts into a sneeze of dust.
effect spicehitsound length=0.6
  synth gain=-4: 0.45 whitenoise fade 0.005 0.45 0.35
    then: highpass 1200
  notes program=11 tempo=200 at=0.02: e'/g'/c''

% The replay's end: a lid drops on the pot and the cooking stops.
effect numberlose length=1.5
  drums kit=48 tempo=120: crash X...
  notes program=57 tempo=100 at=0.15 octave=-1: !f! G2 ^F2 F4
