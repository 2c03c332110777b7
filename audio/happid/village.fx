% Two glad yaps, and paws skidding off over a sugared floor.
effect harrysound
  synth at=0,0.2: 0.13 sawtooth 620/290 fade 0.008 0.13 0.07
    then: bandpass 950 1.2q overdrive 8
  synth at=0,0.2 gain=-12: 0.08 pinknoise fade 0.004 0.08 0.06
    then: bandpass 1700 1q
  drums at=0.36 tempo=230 gain=-11: hiblock x.o.x.o., loblock .o.o.o.o

% A gate of boiled sweets rattling along its runner, and knocking home.
effect gclose
  synth gain=-6: 1.1 brownnoise tremolo 19 80 fade q 0.05 1.1 0.2
    then: bandpass 420 0.8q
  notes program=9 tempo=260 gain=-8: c'gaefdec
  drums at=1.05: loblock X
