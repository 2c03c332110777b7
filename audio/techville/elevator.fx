% The tower's lift. Its keys are chips on gold pins, its door a steel plate on a runner, and it hums up and
% down its shaft like a hard disk finding its place.

% A key pressed: a short plastic tick and a bright little beep, as a keyboard answers.
effect ebclick length=0.16 gain=-4
  drums: hiblock x
  synth gain=-9: 0.06 square 2093 fade 0.001 0.06 0.05
  synth at=0.03 gain=-20: 0.03 whitenoise highpass 4000 fade 0.001 0.03 0.025

% Refused: two low, sour buzzes in a row, falling; the panel waits until they have finished.
effect ebwrong length=0.8 gain=-3
  synth at=0: 0.28 sawtooth 196:174 lowpass 1400 tremolo 30 40 fade 0.005 0.28 0.05
  synth at=0.38: 0.34 sawtooth 165:139 lowpass 1200 tremolo 30 40 fade 0.005 0.34 0.08
  synth at=0,0.38 gain=-12: 0.25 square 98 lowpass 600 fade 0.005 0.25 0.05

% The door running along its rail: a steady rumble with the tick of its rollers, looped until it shuts.
effect edoorclose length=0.5 loop gain=-6
  synth: 0.5 brownnoise lowpass 420 highpass 60 tremolo 16 35
  synth gain=-14: 0.5 pinknoise bandpass 2200 2q tremolo 8 90
  drums gain=-16: rim x.......

% Moving between floors: a whirring hum that swells and settles, with a soft seek-click; four of them make a
% ride.
effect emove length=0.9 gain=-5
  synth: 0.9 sine 110:130 fade h 0.12 0.9 0.25
  synth gain=-6: 0.9 triangle 220:262 tremolo 12 30 fade h 0.15 0.9 0.3
  synth gain=-15: 0.9 pinknoise bandpass 900 1q fade h 0.2 0.9 0.3
  synth at=0.45 gain=-16: 0.02 whitenoise highpass 3000 fade 0.001 0.02 0.015

% Arrived: a two-note chime like a happy terminal, ringing out.
effect ebell length=1.2 gain=-3
  notes program=11 tempo=160 reverb=0.4: e''2 c''4
  synth gain=-16: 0.8 sine 2637 fade 0.002 0.8 0.75
