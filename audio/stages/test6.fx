% A countdown to nothing, and the pop of the hero vanishing.
effect test6zap length=0.7
  notes program=11 tempo=300 reverb=0.3: c'/^g/e/c/^G/
  synth gain=-6: 0.28 triangle 1800/160 fade 0.005 0.28 0.08
  synth gain=-1 at=0.3: 0.06 sine 300/1100 fade 0.002 0.06 0.03
