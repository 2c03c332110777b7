% What a balloon says when it opens: ten ways of talking, none of them with words.

% "Well, hello there!"
effect talk1 gain=-3
  notes program=53 tempo=270: .G.c z/ .e/.d.g3/2
  notes program=79 tempo=270 gain=-6: .G.c z/ .e/.d.g3/2

% A mutter into a moustache.
effect talk2 gain=-3
  notes program=70 tempo=280 octave=-1: .E.E/.G/.F.D z/ .E.C2
    then: equalizer 700 1q 8 tremolo 19 35

% A question.
effect talk3 gain=-3
  notes program=71 tempo=260: .A.F/.F/.G.E B3
    then: bend 0.48,350,0.25

% Chatter, all in one breath.
effect talk4 gain=-4
  notes program=78 tempo=250 octave=1: .e/.g/.e/.a/ .g/.e/.d/.g/ z/ .e/.c'
  notes program=12 tempo=250 gain=-4: e/g/e/a/ g/e/d/g/ z/ e/c'

% The muted trumpet of somebody important.
effect talk5 gain=-3
  notes program=59 tempo=240: .D3/2.F/ .F.^A, .D.C2
    then: lowpass 2200 phaser 0.7 0.7 3 0.6 2 -s

% Bubbles.
effect talk6 gain=-3
  synth at=0,0.27: 0.08 sine 330/620 fade h 0.01 0.08 0.04
  synth at=0.1,0.46: 0.07 sine 480/860 fade h 0.01 0.07 0.04
  synth at=0.18: 0.07 sine 560/390 fade h 0.01 0.07 0.04
  synth at=0.56: 0.14 triangle 420/980 fade h 0.01 0.14 0.08
  all: reverb 15

% A chuckle.
effect talk7 gain=-3
  notes program=54 tempo=300: .d z/ .^c.B.A.^F z/ .A2
  notes program=45 tempo=300 gain=-7: d z/ ^cBA^F z/ A2

% Nasal, and sure of its facts.
effect talk8 gain=-4
  notes program=68 tempo=290: .^A.^A.^A/.c/.^d z/ .c.=G2
    then: lowpass 3000 tremolo 24 30

% Slow and kind.
effect talk9 gain=-3
  notes program=53 tempo=220 octave=-1: .A.^c/.e/ z/ .d.A3
  notes program=60 tempo=220 octave=-1 gain=-5: .A.^c/.e/ z/ .d.A3

% "Ba-doop, ba-dee?"
effect talk10 gain=-3
  notes program=85 tempo=280: .F/.^A3/2 z/ .G/.G/.F/.d2
  notes program=108 tempo=280 gain=-5: F/^A3/2 z/ G/G/F/d2
