% Endings and knocks that minigames of several lands share. Most are played two or three times running.

% A banjo lick that lands on its feet.
effect peelwin length=0.9
  notes program=105 tempo=300: G/A/B/d/ g[dgb]2
  notes program=9 tempo=300 gain=-7: z2 dg2
  drums tempo=300 gain=-10: tambourine ....x.X.

% The works grind to a halt.
effect beltover length=0.7 gain=-1
  notes program=57 tempo=240 octave=-1: _BA _A2
    then: tremolo 14 45
  drums tempo=240 gain=-7: loblock x.x.x..., floortom ....X...

% A rubbery bonk.
effect test3hit length=0.45
  synth: 0.32 triangle 420/90 tremolo 24 70 fade 0.003 0.32 0.2
  drums gain=-4: lobongo X

% A bell struck twice: the next round, or a right answer.
effect numberwin length=0.9 gain=-2
  notes program=9 tempo=170 reverb=0.3: e'e'3
  synth gain=-4 at=0,0.176: 0.7 sine 1319 fade 0.002 0.7 0.69
  synth gain=-12 at=0,0.176: 0.3 sine 3640 fade 0.002 0.3 0.29

% Left, right, round and round.
effect footsteps length=0.5 loop gain=-7
  synth: 0.09 sine 170/80 fade 0.003 0.09 0.08
  synth at=0.25: 0.09 sine 200/95 fade 0.003 0.09 0.08
  synth at=0.01,0.26 gain=-4: 0.07 pinknoise bandpass 1500 1q fade 0.004 0.07 0.06
