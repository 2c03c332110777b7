% The blueprint puzzle: stiff paper lifted off the drawing board, a fragment flipped over, and one pressed
% home into its outline like type into a forme.

% A corner of card peeled up, with a dry little crackle.
effect blueprintgrab length=0.3 gain=-6
  synth: 0.22 pinknoise highpass 2600 tremolo 38 70 fade h 0.01 0.22 0.14
  synth at=0.02 gain=-10: 0.08 sine 900/1400 fade 0.003 0.08 0.06

% A sheet turned over in one swish, ending in a soft slap on the board.
effect blueprintflip length=0.32 gain=-7
  synth: 0.24 brownnoise bandpass 1500 0.7q fade q 0.06 0.24 0.12
    then: highpass 500
  drums at=0.2 gain=-6 reverb=0.05: rim o

% A wooden block pressed into its place, and the little bell of the press.
effect fit length=0.7 gain=-3
  drums reverb=0.08: loblock X, hiblock .o
  notes program=14 tempo=220 at=0.12 gain=-9: e'2
