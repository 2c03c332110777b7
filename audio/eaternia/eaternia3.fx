% The oven room.

% The mended oven: a low, steady roar of fire with the odd crackle of a crust.
effect ovenheat length=4 loop gain=-6
  synth: 4 brownnoise tremolo 1.5 25 fade q 0.3 4 0.3
    then: lowpass 380
  synth gain=-14: 4 pinknoise fade q 0.3 4 0.3
    then: bandpass 2600 1.5q tremolo 17 90
  drums at=0.7,1.9,3.1 gain=-16 reverb=0.1: 75 x, 76 .x
