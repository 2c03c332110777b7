% Two glad yaps, and paws skidding off over a sugared floor.
effect harrysound
  synth at=0,0.2: 0.13 sawtooth 620/290 fade 0.008 0.13 0.07
    then: bandpass 950 1.2q overdrive 8
  synth at=0,0.2 gain=-12: 0.08 pinknoise fade 0.004 0.08 0.06
    then: bandpass 1700 1q
  drums at=0.36 tempo=230 gain=-11: hiblock x.o.x.o., loblock .o.o.o.o
