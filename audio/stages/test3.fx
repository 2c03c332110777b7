% A coin flicked off a thumb, ringing as it spins.
effect test3launch length=0.5 gain=-4
  drums gain=-3: claves X
  synth at=0.01: 0.45 sine 3136 tremolo 26 85 fade 0.002 0.45 0.42
  synth at=0.01 gain=-6: 0.3 sine 4699 tremolo 26 85 fade 0.002 0.3 0.28
