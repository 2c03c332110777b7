% The data centre in alarm.

% A puff of smoke off a hot machine: a short hiss and a crackle of overheated wire.
effect datasmoke length=0.6 gain=-9
  synth: 0.5 pinknoise highpass 1800 lowpass 7000 fade h 0.02 0.5 0.35
  synth at=0.05,0.13,0.21 gain=-10: 0.015 whitenoise highpass 3000 fade 0.001 0.015 0.01
  synth gain=-14: 0.4 brownnoise lowpass 300 fade h 0.05 0.4 0.3

% The alarm: a siren that whoops up and back down, with a little electronic blip at the top; looped while
% the room is hot.
effect dataalert length=1.5 loop gain=-8
  synth: 0.7 square 520:880 lowpass 2400 fade h 0.03 0.7 0.05
  synth at=0.75: 0.65 square 880:520 lowpass 2400 fade h 0.02 0.65 0.1
  synth at=0.68 gain=-6: 0.06 sine 1760 fade 0.002 0.06 0.04
