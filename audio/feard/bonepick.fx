% The king's feast.

% A bite of meat pulled off the bone: a short wet tear, and a little pop as it comes free.
effect meatpick length=0.3 gain=-2
  synth gain=-5: 0.09 brownnoise tremolo 70 85 fade 0.003 0.09 0.05
    then: bandpass 1300 1.2q
  synth at=0.06: 0.08 sine 240/900 fade 0.002 0.08 0.05
  notes program=45 tempo=400 gain=-9: z g
