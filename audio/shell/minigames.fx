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
