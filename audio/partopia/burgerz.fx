% The burger toss. Its one-shots end with the scene, so none of them outlasts the toss.

% A burger leaves the hand: a flick of air and a rising whistle as it spins away.
effect blaunch length=0.45
  synth gain=-6: 0.3 pinknoise fade 0.01 0.3 0.25
    then: bandpass 2400 1.5q
  synth at=0.02 gain=-10: 0.35 sine 500:1600 fade 0.01 0.35 0.2

% A mouth catches it: a gulp and two contented chomps.
effect beat length=0.6
  synth gain=-4: 0.12 sine 320/120 fade 0.005 0.12 0.08
  drums tempo=240 at=0.15 gain=-6: lobongo x.x.
  notes program=13 tempo=220 at=0.3 gain=-8: g/c'

% It misses: a wet splat on the asphalt.
effect bsplat length=0.5
  synth gain=-3: 0.22 brownnoise fade 0.002 0.22 0.2
    then: lowpass 900
  drums kit=0 tempo=200 gain=-8: snare2 x

% Overfed: a queasy slide down and a long, wobbling groan. The replay waits for its end.
effect bsick length=2.6
  notes program=71 tempo=90 gain=-2: !mf! e/d/c/B,/ A,4
  synth at=0.4 gain=-10: 2 sine 220/90 tremolo 6 70 fade 0.05 2 1.2

% Starved: a stamp of the foot and an angry brass blurt. The replay waits for its end.
effect bangry length=2
  drums kit=16 tempo=160: kick X.X.
  notes program=61 tempo=120 at=0.25 octave=-1: !f! [C_G]2 [C_G]2 [B,^F]4

% The thirtieth burger, a round of twenty in the replay, an oven mended in its replay: a brassy little fanfare.
effect bwin length=1.6
  notes program=56 tempo=180: c/e/g/ c'2 g/c'3
  drums tempo=180 gain=-6: crash ..X.
