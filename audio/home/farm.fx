% The peel toss.

% The knife bites.
effect peelsound length=0.22 gain=-5
  synth: 0.2 pinknoise tremolo 60 80 fade q 0.01 0.2 0.14
    then: bandpass 2600 1.2q
  drums gain=-9: rim o

% A slide whistle on its way up.
effect peellaunch length=0.42 gain=-4
  synth: 0.36 sine 520/1480 tremolo 16 25 fade h 0.02 0.36 0.2
  synth gain=-8: 0.2 whitenoise fade h 0.05 0.2 0.14
    then: bandpass 1500 2q

% A thump on wicker, and a string that approves.
effect peelhit length=0.6
  drums tempo=240: loconga X, cabasa xo
  notes program=105 tempo=280 at=0.06: d/g2

% A turnip pulled out of the heap.
effect newpeel length=0.24 gain=-4
  synth: 0.09 sine 170/560 fade h 0.004 0.09 0.03
  drums at=0.07 gain=-6: hiblock x
