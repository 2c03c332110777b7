% Zero's swim vats.

% A breath let out under water: three bubbles, each a quick rising blip, the last one biggest.
effect bubbles length=0.5 gain=-3
  synth: 0.07 sine 300:900 fade q 0.005 0.07 0.05
  synth at=0.12 gain=-2: 0.08 sine 240:760 fade q 0.005 0.08 0.06
  synth at=0.26: 0.11 sine 180:620 fade q 0.005 0.11 0.08
  all: lowpass 2200 reverb 30

% A switch under water thrown on: a heavy lever's clunk and a bright two-note chime, as a sum comes out.
effect vatswitchsound length=0.6 gain=-2
  drums tempo=200 gain=-4: loblock X..., kick x...
  notes program=11 at=0.06 tempo=220 reverb=0.3: e/g/c'2
