% The landing's own sounds.

% The fall out of the pit into the clouds: a long whistle that drops as the wind rushes up, and then a
% soft bump into a cloud, which breathes out. The landing plays it as the fall begins; the fall lasts 18
% frames, so the bump comes at 0.75 seconds.
effect rfall length=1.45 gain=-2
  synth: 0.76 sine 2300/330 fade h 0.04 0.76 0.05
    then: tremolo 9 25
  synth gain=-11: 0.76 pinknoise highpass 600 lowpass 3200 fade q 0.5 0.76 0.04
  synth at=0.75 gain=1: 0.32 sine 120:44 fade h 0.004 0.32 0.28
  synth at=0.75 gain=-5: 0.6 pinknoise lowpass 650 fade h 0.015 0.6 0.5
  notes program=46 tempo=240 at=0.82 gain=-12 reverb=0.5: G/d/g/
