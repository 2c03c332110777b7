% The claw's winch, looped for as long as it drags.
effect clawsound loop length=0.4 gain=-3
  synth: 0.44 sawtooth 110 tremolo 30 60 fade t 0.04 0.44 0.04
    then: lowpass 1400
  synth gain=-10: 0.44 square 660 tremolo 10 90 fade t 0.04 0.44 0.04
  synth gain=-6 at=0,0.1,0.2,0.3: 0.025 whitenoise fade 0.001 0.025 0.02
    then: bandpass 2600 900

% A teleport: taken apart on the left, and put together on the right.
effect techzap2 length=0.65
  synth pan=-0.5: 0.2 square 220/2400 tremolo 55 90 fade 0.004 0.2 0.04
  synth pan=0.5 at=0.22: 0.18 square 2400/440 tremolo 55 90 fade 0.004 0.18 0.05
  notes program=80 tempo=300 at=0.4 gain=-3: a/e'
  all: lowpass 6000
