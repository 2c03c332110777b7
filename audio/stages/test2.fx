% A stubbed toe, a slide whistle head over heels, and the landing.
effect trip length=0.75
  drums tempo=240 gain=-2: hiblock Xo
  synth at=0.04: 0.26 sine 520/1500 fade 0.02 0.26 0.02
  synth at=0.29: 0.3 sine 1500/380 fade 0.02 0.3 0.08
  drums at=0.58 gain=-3: floortom X

% A dream bubble pops, and the brain wobbles.
effect brainhit length=0.7
  synth: 0.06 sine 300/1900 fade 0.002 0.06 0.02
  synth at=0.07 gain=-2: 0.55 triangle 196/147 tremolo 13 90 fade q 0.01 0.55 0.4
  notes at=0.06 program=8 tempo=280 gain=-6: a/e/c

% Something is whisked away in a crackle of sparks.
effect xtreyeszap length=0.6
  synth: 0.34 sawtooth 2600/160 tremolo 55 80 lowpass 5000 fade 0.003 0.34 0.15
  synth gain=-8: 0.2 whitenoise highpass 3500 tremolo 38 100 fade 0.002 0.2 0.15
  synth at=0.3 gain=-5: 0.2 sine 500/2400 fade 0.02 0.2 0.1
