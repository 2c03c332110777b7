% What each instrument says when it is picked for a line-up. All are in C, so that three quick
% picks sound well together.

% A forward roll and a pinch.
effect audio/banjoblast3.mp3
  notes program=105 tempo=140: C/E/G/c/ E/G/c/d/ ^d/e/G [EGc]2

% A smear up to the top note.
effect audio/tromboneblast3.mp3
  notes program=57 tempo=132: .G,.G, A,/^A,/B,/C/ ^C/4D/4^D/4E/4 C3

% One long bow across the strings.
effect audio/celloblast3.mp3
  notes program=42 tempo=112: C,G,E>D [E,C]3

% A bubbling run out of the low register.
effect audio/clarinetblast3.mp3
  notes program=71 tempo=138: E,/G,/C/E/ G/A/c/^d/ eG c2

% A bird's trill.
effect audio/fluteblast3.mp3
  notes program=73 tempo=126: g/4a/4g/4a/4g/4a/4g/ e/g/c'/d'/ e'3/2d'/ c'2

% Three power chords.
effect audio/guitarblast3.mp3
  notes program=29 tempo=144: .[C,G,C].[C,G,C] z/[_B,,F,_B,]3/2 [C,G,CG]4

% A sweep up the strings.
effect audio/harpblast3.mp3
  notes program=46 tempo=104 reverb=0.4: C/4D/4E/4G/4 A/4c/4d/4e/4 g/4a/4c'/4d'/4 [cge']3

% A ragtime tag.
effect audio/pianoblast3.mp3
  notes program=0 tempo=132: [eg]/^d/e/[ca]g/e/c/ [G,FBd] [C,EGc]3

% A lazy blue lick.
effect audio/saxblast3.mp3
  notes program=65 tempo=126: {^F}G>A (3c^de d>A c3

% Octave leaps with an echo.
effect audio/synthblast3.mp3
  notes program=81 tempo=140: C/c/G,/G/ D/d/E/e/ g2
    then: echo 0.8 0.7 214 0.35

% Oom, pah, and down the stairs.
effect audio/tubablast3.mp3
  notes program=58 tempo=126 octave=-1: .C.G, .C/.E/.G .G, C,2

% A herald's call.
effect audio/trumpetblast3.mp3
  notes program=56 tempo=126: (3GGG c>G e/c/e g3

% One more life.
effect audio/vgblast3.mp3
  notes program=80 tempo=170 reverb=0: c/g/e/c'/ d/a/f/d'/ g'/e'/g'/ c''2

% A flourish that ends on two strings.
effect audio/violinblast3.mp3
  notes program=40 tempo=120: G/c/e/g/ a/g/^f/g/ [ec']4

% A singer warming up.
effect audio/voiceblast8.mp3
  notes program=53 tempo=126 reverb=0.35: GcedG c3

% A tumble down the bars and a last tap.
effect audio/xylophoneblast3.mp3
  notes program=13 tempo=144: c'/c'/a/g/ e/g/d/e/ c z/g/ [ec']2
