% A sticky bun leaves the hand: a quick swish and a soft, doughy thwup.
effect bugthrow length=0.45
  synth gain=-8: 0.22 pinknoise fade 0.02 0.22 0.15
    then: bandpass 1800 1.5q
  synth at=0.05 gain=-4: 0.16 sine 520/260 fade 0.005 0.16 0.1

% A scared zant buzzes off in a hurry on sugar wings.
effect flyaway length=0.5 gain=-4
  synth gain=-6: 0.42 sawtooth 180/760 tremolo 38 70 fade 0.01 0.42 0.2
    then: lowpass 2400
  synth at=0.02 gain=-12: 0.3 square 900/1600 fade 0.01 0.3 0.2

% The meal is over: a great, wobbly burp from the bottom of a tuba, and a gurgle of soup.
effect barf length=1.6
  notes program=58 tempo=120 octave=-2: !f! G2 _E D3
  synth at=0.1 gain=-8: 1.1 sine 140/60 tremolo 9 80 fade 0.05 1.1 0.5
  synth at=0.9 gain=-10: 0.5 brownnoise tremolo 14 90 fade 0.02 0.5 0.3
    then: lowpass 600
