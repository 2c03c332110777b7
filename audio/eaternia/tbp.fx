% The bottomless pit.

% The long fall: a low roar of air up the shaft, rising and sinking like breath.
effect fallwind length=6 loop
  synth: 6 brownnoise tremolo 0.33 40 fade q 0.5 6 0.5
    then: lowpass 520 highpass 60
  synth gain=-12: 6 pinknoise tremolo 0.5 60 fade q 0.5 6 0.5
    then: bandpass 900 0.6q

% Steering: the air whistling past his ears, a flutter of scarf in it.
effect ridewind length=2 loop
  synth: 2 pinknoise tremolo 11 55 fade q 0.2 2 0.2
    then: bandpass 2400 1.4q
  synth gain=-10: 2 sine 1800/2100 tremolo 6 80 fade q 0.2 2 0.2

% A face full of sponge: a soft thud, then a sputtering cough of crumbs.
effect cough length=1.1
  synth gain=-2: 0.14 sine 140/60 fade 0.002 0.14 0.12
  synth at=0.18,0.42,0.62 gain=-4: 0.13 brownnoise fade h 0.005 0.13 0.09
    then: bandpass 700 1.1q overdrive 6
  synth at=0.18,0.42,0.62 gain=-12: 0.1 sawtooth 260/180 fade h 0.005 0.1 0.08
