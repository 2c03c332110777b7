% Nine's mirror hall and the decimals.

% The particle leaves its well: a rising zip with a bright pluck on top.
effect decimalshot length=0.4 gain=-3
  synth: 0.3 sine 260:1900 fade h 0.005 0.3 0.12
  synth gain=-10: 0.3 square 130:950 fade h 0.005 0.3 0.15 lowpass 2400
  notes program=10 tempo=240 at=0.05 gain=-4 reverb=0.2: c''

% A face of glass sends it on: a clear ping that rings.
effect hitmirror length=0.45 gain=-4
  notes program=9 tempo=240 reverb=0.4: e''2
  synth gain=-8: 0.05 triangle 3200/2600 fade 0.001 0.05 0.04
  synth gain=-14: 0.3 sine 2637 tremolo 18 40 fade 0.002 0.3 0.28

% The particle lands in the target, off all four mirrors: a vibraphone climbs through every step it took.
effect decimalwin length=1.6 gain=-1
  notes program=11 tempo=260 reverb=0.35: C/E/G/c/ e/g/c'/e'/ g'4
  notes program=8 tempo=260 at=0.5 gain=-5 pan=0.3 reverb=0.4: [c'e'g']4
  synth gain=-12 at=0.45: 1 pinknoise highpass 6000 tremolo 12 60 fade h 0.05 1 0.8
