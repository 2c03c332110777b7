% The box launcher: a cork gun, a rocket, and the rocket running dry.
effect boxshot
  synth: 0.16 sine 520:90 fade 0.002 0.16 0.1
  synth gain=-7: 0.3 pinknoise bandpass 1400 900 fade q 0.005 0.3 0.27

effect boxboost
  synth: 0.7 sawtooth 140:820 tremolo 38 45 lowpass 2600 fade 0.02 0.7 0.3
  synth gain=-5: 0.8 whitenoise bandpass 2400 1500 fade 0.15 0.8 0.5

effect boxslow gain=-4
  synth: 0.5 triangle 640:150 tremolo 13 90 fade 0.01 0.5 0.2

effect boxhit
  drums: loblock X, lowtom X
  synth gain=-5: 0.24 sine 170:330 tremolo 26 60 fade 0.003 0.24 0.2

% A post horn for a delivery, and a sagging one for a parcel sent back.
effect boxwin length=2
  notes program=60 tempo=170: G/c/e/g/ e g4
  notes program=9 tempo=170 at=0.53 gain=-7: c'/e'/g'3

effect boxlose length=1.7
  notes program=59 tempo=150: G E _D3
  drums at=0.95 gain=-3: floortom Xo

% The cave. The clock's tick is played back to back, so it is exactly a second long.
effect second length=1 gain=-3
  drums reverb=0.5: hiblock X...., loblock ....o

effect bombboom length=2.2 gain=2
  synth: 2 brownnoise lowpass 520 fade q 0.004 2 1.9
  synth gain=-2: 0.7 sine 110:32 fade 0.003 0.7 0.6
  drums kit=48 gain=-6: crash X
  all: reverb 70

% Twenty-two of these go off within a second.
effect caveboom length=0.5 gain=-9
  synth: 0.35 pinknoise lowpass 1100 fade q 0.002 0.35 0.33
  drums kit=16 gain=-2: kick X
