% A latch is lifted, and a sugar bell rings the lap. The replay waits for it.
effect latchopen length=0.8
  drums tempo=200 gain=-3: claves X., hiblock .X
  notes program=9 tempo=240 at=0.16: g/c'/e'2

% Leaves shiver, and something round whistles down and lands with a plop.
effect fruitfall length=1.2
  synth gain=-9: 0.3 pinknoise tremolo 22 80 fade 0.01 0.3 0.2
    then: highpass 2500
  synth at=0.08 gain=-3: 0.78 sine 1700/480 tremolo 9 25 fade 0.04 0.78 0.06
  synth at=0.87: 0.14 sine 150/420 fade 0.003 0.14 0.1

% Two strides of a great deal of blancmange. Four of these last as long as his walk.
effect hapnarfeet length=0.83
  drums kit=48 at=0,0.41 gain=-3: kick X
  notes program=58 tempo=146 octave=-2: .C2.G,2
  synth at=0.06,0.47 gain=-9: 0.3 sine 190/120 tremolo 17 90 fade 0.02 0.3 0.2

% The grinder at work: a soft whirr, a chug and a bubbling.
effect sawblade length=2 loop gain=-11
  synth gain=-5: 2 triangle 110 tremolo 12 60
  drums tempo=120 gain=-2: cabasa XoxoXoxoXoxoXoxo, loblock x...o...x...o...
  synth at=0.2,0.7,0.95,1.6 gain=-7: 0.07 sine 380/900 fade 0.005 0.07 0.04

% A big lever clunks over, and a motor winds itself up.
effect sawswitch length=1.1
  drums tempo=170: rim X., floortom .X, cowbell .o
  synth at=0.15 gain=-5: 0.9 sawtooth 45/220 tremolo 14 50 fade 0.1 0.9 0.3
    then: lowpass 1300
