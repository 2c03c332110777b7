% The coin turning over and over in the air: a bright whirr that wobbles as it spins, looped while it flies.
effect vipflip length=1 loop gain=-6
  synth: 1 sine 2600 tremolo 12 90 fade h 0.02 1 0.02
  synth gain=-8: 1 triangle 5200 tremolo 12 100 fade h 0.02 1 0.02
  synth gain=-16: 1 pinknoise bandpass 3800 1.2q tremolo 24 80 fade h 0.05 1 0.05

% The coin smacks down on the felt, spins on its rim and settles with a ring.
effect fliphit length=0.8 gain=-2
  synth: 0.06 pinknoise lowpass 2400 fade 0.001 0.06 0.05
  synth at=0.02: 0.7 sine 3140 fade 0.002 0.7 0.68
  synth at=0.02 gain=-7: 0.6 sine 4720 fade 0.002 0.6 0.58
  synth at=0.08 gain=-10: 0.5 triangle 1300 tremolo 30 100 fade h 0.01 0.5 0.3
    then: lowpass 2000

% The coin man has lost: a long sad trombone slide, and a groan under it.
effect viplose length=1.6 gain=-2
  notes program=57 tempo=96 reverb=0.25: G F _E D8
  synth gain=-12 at=0.6: 0.9 sawtooth 180/110 fade q 0.1 0.9 0.5
    then: lowpass 700

% The coin man has won: a smug little fanfare on muted trumpet, and coins falling into his pocket.
effect vipwin length=1.4 gain=-2
  notes program=59 tempo=220 reverb=0.2: c/e/g/ c'3
  notes program=11 tempo=220 gain=-6 at=0.4: g'/e'/c'/g/
  drums tempo=220 gain=-8 at=0.4: tambourine x.x.xx
