% The record Relaxian's towel.

% A squeeze of the air bottle: a soft rubber bulb, then the puff of air out of its nozzle.
effect spraysound length=0.42 gain=-5
  synth: 0.06 sine 180/90 fade h 0.005 0.06 0.04
  synth gain=-2 at=0.03: 0.36 whitenoise highpass 2400 lowpass 9000 fade q 0.01 0.36 0.26
    then: flanger 0 2 0 40 3
  synth gain=-12 at=0.03: 0.2 pinknoise bandpass 900 1.5q fade h 0.01 0.2 0.15

% The sleeve rises from under the table: paper sliding on towel, and a sleepy harp rolls up to meet it.
effect recordup length=0.9 gain=-7
  synth: 0.8 brownnoise highpass 300 lowpass 2200 fade h 0.2 0.8 0.4
  notes program=46 tempo=260 gain=-4 reverb=0.45: C/E/G/c/ e/g/c'2

% A finish worth cheering: a quick brass run up to a held chord with a cymbal, short enough to play twice.
effect winrace length=0.95 gain=-3
  notes program=56 tempo=240 reverb=0.25: G,/C/E/G/ [Ec]3
  notes program=61 tempo=240 gain=-5: z2 [G,CE]3
  drums: crash ....X...
