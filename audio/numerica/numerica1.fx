% The square's guns going off: a hollow thump from the barrel, then the shell's hiss climbing away.
effect bomblaunch length=0.9
  drums kit=48: floortom X
  synth gain=-4: 0.12 square 95:40 lowpass 400 fade 0.002 0.12 0.1
  synth at=0.06 gain=-10: 0.8 pinknoise highpass 1800 fade 0.02 0.8 0.6
    then: tremolo 20 30
