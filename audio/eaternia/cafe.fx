% The cafe's service.

% A plate lifted off the belt: a porcelain clink and a little whisk of air.
effect orderup length=0.35 gain=-3
  synth: 0.2 sine 2637 fade 0.001 0.2 0.18
  synth gain=-8: 0.12 sine 5274 fade 0.001 0.12 0.11
  synth at=0.04 gain=-12: 0.22 pinknoise bandpass 1800 1q fade 0.02 0.22 0.15

% A plate set down on the rolling return belt: a clack and a rattle away.
effect orderout length=0.6 gain=-3
  drums tempo=240 reverb=0.05: claves X
  synth at=0.05 gain=-9: 0.5 brownnoise tremolo 26 70 fade 0.01 0.5 0.4
    then: bandpass 700 0.9q

% The service bell on the pass: ding, the next course is up.
effect newcourse length=1.3 gain=-2
  synth: 1.2 sine 1568 fade 0.001 1.2 1.15
  synth gain=-9: 0.7 sine 4180 fade 0.001 0.7 0.68
  synth gain=-16: 0.05 whitenoise highpass 5000 fade 0.001 0.05 0.04

% Compliments to the chef: a trumpet's flourish over pans clanged like cymbals.
effect orderwin length=1.2
  notes program=56 tempo=220: G/c/e/ g2 e/g/ c'3
  notes program=9 tempo=220 gain=-8: z3 c'e'g'2
  drums tempo=220 gain=-6: crash ........X, splash X.......
