% W's rubber stamp coming down on the warrant, twice, and the page being torn off the pad.
effect wstamp
  drums tempo=150: kick X.x.
  synth at=0,0.2 gain=-4: 0.09 brownnoise fade 0.002 0.09 0.07
    then: lowpass 700 overdrive 6
  synth at=0.48 gain=-9: 0.32 pinknoise tremolo 48 70 fade 0.01 0.32 0.12
    then: bandpass 2600 0.9q
