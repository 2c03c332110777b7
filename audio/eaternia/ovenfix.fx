% The oven fix, and its replay.

% The cooker under pressure: a bubbling simmer with a hiss through the seals.
effect oven length=3 loop gain=-5
  synth: 3 brownnoise tremolo 7 70 fade q 0.2 3 0.2
    then: lowpass 300
  notes program=116 tempo=280 gain=-10 reverb=0.2: C,/ z E,/ z/ C,/ z z/ D,/ z C,/ z/ E,/ z
  synth gain=-16: 3 whitenoise fade q 0.2 3 0.2
    then: highpass 5000

% A hammer on a steel cap: a hard clank with a ring after it.
effect hammer length=0.6 gain=-1
  notes program=14 tempo=240 reverb=0.2: c'
  synth gain=-3: 0.05 square 180/90 fade 0.001 0.05 0.04
  drums kit=48 gain=-6: 56 X

% A spanner on a nut: three clicks of a ratchet.
effect ratchet length=0.35 gain=-6
  drums tempo=480: 76 xxx, 75 ..x
  synth at=0.02,0.09,0.16 gain=-10: 0.02 square 2600 fade 0.001 0.02 0.015

% The seal lets go: a sharp burst of steam.
effect _break length=0.8 gain=-4
  synth: 0.75 whitenoise fade 0.005 0.75 0.6
    then: highpass 1800 bandpass 4200 0.7q
  synth gain=-8: 0.08 sine 900/300 fade 0.001 0.08 0.07

% The replay's end: a low boiling-over gurgle that sinks.
effect vaton length=0.7 gain=-2
  synth: 0.65 brownnoise tremolo 16 80 fade h 0.01 0.65 0.3
    then: lowpass 700
  notes program=58 tempo=200 gain=-4 reverb=0.2: G,,/ E,,/ C,,2
