% The race on the circuit board. The cars are little electric racers: their engines whine and buzz like
% motors on a board, rising a step with each band of the gauge, and each loops without a seam.

% Ticking over: a low hum with a relay's click now and then.
effect en1 length=1 loop gain=-9
  synth: 1 sawtooth 55 lowpass 400 tremolo 6 40 fade 0 1 0
  synth gain=-8: 1 square 110 lowpass 700 fade 0 1 0
  drums gain=-14 tempo=120: rim x.......

% Rolling: the motor finds its note.
effect en2 length=1 loop gain=-8
  synth: 1 sawtooth 82 lowpass 900 tremolo 10 35 fade 0 1 0
  synth gain=-9: 1 square 164 lowpass 1200 fade 0 1 0

% Cruising: a brighter buzz with a whine on top.
effect en3 length=1 loop gain=-8
  synth: 1 sawtooth 110 lowpass 1500 tremolo 14 30 fade 0 1 0
  synth gain=-12: 1 sine 660 tremolo 5 20 fade 0 1 0

% Fast: the whine climbs over the buzz.
effect en4 length=1 loop gain=-7
  synth: 1 sawtooth 147 lowpass 2200 tremolo 18 25 fade 0 1 0
  synth gain=-10: 1 sine 880 tremolo 7 25 fade 0 1 0

% Flat out: a screaming motor with a warning flutter in it, the sound of the red of the gauge.
effect en5 length=1 loop gain=-6
  synth: 1 sawtooth 196 lowpass 3200 tremolo 24 40 fade 0 1 0
  synth gain=-8: 1 square 1175 lowpass 4000 tremolo 8 60 fade 0 1 0

% A spin-out: tyres squeal round and round on the copper, and a capacitor pops.
effect _crash length=0.7 gain=-3
  synth: 0.5 sine 2400/900 tremolo 18 70 fade 0.01 0.5 0.2
  synth gain=-2 at=0.35: 0.3 brownnoise lowpass 1200 fade 0 0.3 0.25
  drums at=0.35: snare2 X

% The countdown: a board's beep, one lamp each.
effect _light1 length=0.7 gain=-6
  synth: 0.22 square 660 lowpass 3000 fade 0.005 0.22 0.05

% The start: a higher, longer beep and a burst of motor.
effect _light2 length=0.8 gain=-4
  synth: 0.45 square 1320 lowpass 4000 fade 0.005 0.45 0.1
  synth gain=-6 at=0.1: 0.6 sawtooth 110/330 lowpass 1800 fade 0.05 0.6 0.3

% A lost race: a sagging glissando on a little electric organ, and a power-down.
effect loserace length=0.95 gain=-4
  notes program=16 tempo=200 reverb=0.2: e/d/c/ _B,3
  synth gain=-8 at=0.3: 0.6 sine 440/80 fade 0 0.6 0.4
