% The machine's lamp runs low: it sputters like a wick in the last of its oil, and the reading room's bell
% rings twice to say that time is nearly up.
effect lamplow length=1.6
  synth at=0,0.11,0.19 gain=-9: 0.07 brownnoise fade 0.004 0.07 0.05
    then: lowpass 900
  notes program=14 tempo=150 at=0.05 gain=-2: A,2 A,2
  all: reverb 40
