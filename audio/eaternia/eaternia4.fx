% The singer's hall.

% A chalice flung end over end: a whoosh through the air, whistling as it turns, and a faint plop far below.
effect outofair length=2.4
  synth: 1.4 pinknoise tremolo 9 70 fade q 0.25 1.4 0.9
    then: bandpass 1300 0.9q
  synth at=0.1 gain=-14: 1.2 sine 1500:700 tremolo 9 90 fade q 0.1 1.2 0.8
  notes program=11 at=1.9 tempo=180 gain=-12 reverb=0.6: C,/
