% The shop's till.

% A purchase: the drawer springs open with a ring of coins.
effect cash length=0.9
  notes program=14 tempo=240: c''/e''/g''
  synth at=0.12 gain=-8: 0.5 whitenoise fade 0.002 0.5 0.45
    then: highpass 5000
  drums tempo=240 at=0.08 gain=-6: cowbell x.

% Too few dacos: the till refuses with a flat double buzz.
effect brainblock length=0.5
  synth gain=-8: 0.14 square 110 fade 0.005 0.14 0.04
  synth at=0.2 gain=-8: 0.18 square 98 fade 0.005 0.18 0.06
