% Something small bumps into something hard.
effect hitwall length=0.3
  drums reverb=0.15: loblock X, lowtom x
  synth gain=-5: 0.12 sine 420/130 fade 0.002 0.12 0.1

% Something small is squashed: a crunch, a squelch and a squeak.
effect fleakcrush length=0.35
  synth: 0.09 pinknoise tremolo 70 90 fade 0.002 0.09 0.07
    then: highpass 600
  synth gain=-2 at=0.02: 0.2 sine 520/90 tremolo 38 80 fade 0.004 0.2 0.12
  synth gain=-11 at=0.16: 0.1 triangle 1500/2300 fade 0.01 0.1 0.06
