% The ghost maze.

% A gem: a glass bell struck twice, a fifth apart, and a glint of shimmer over it.
effect gemsound length=0.8 gain=-3
  notes program=8 tempo=260 reverb=0.35: e'/b'/e''3
  notes program=9 tempo=260 gain=-9 pan=0.3 at=0.06: b'3
  synth gain=-16 at=0.03: 0.55 sine 5200:7600 tremolo 28 60 fade h 0.005 0.55 0.45

% The ghost's boo: a hollow breath, then a round "boo" that wobbles and droops away.
effect boo length=1 gain=-1
  synth gain=-10: 0.5 pinknoise bandpass 650 1.2q fade h 0.12 0.5 0.3
  notes program=52 tempo=150 octave=-1 reverb=0.5 at=0.12: G,3
  synth at=0.1: 0.8 sine 240:140 tremolo 6 35 fade h 0.05 0.8 0.5
    then: overdrive 3 lowpass 1000
