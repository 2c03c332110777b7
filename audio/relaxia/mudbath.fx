% The mud bath's own sounds.

% The keeper's vacuum at work: a soft motor hum under the slurp of mud going up the hose. Loops while the
% finger rubs.
effect vac length=2 loop gain=-8
  synth: 2 brownnoise lowpass 700 highpass 90 tremolo 3 25 fade h 0.05 2 0.05
  synth gain=-6: 2 sine 118 sine 236 tremolo 9 15 fade h 0.05 2 0.05
  synth gain=-14 at=0.2,0.75,1.3,1.7: 0.16 sine 220:520 tremolo 30 60 fade h 0.01 0.16 0.08
  all: lowpass 2400
