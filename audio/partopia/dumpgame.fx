% The dumpster fashion game: the heap, the dress form and the melting ice.

% Something lifted off the heap: a rustle of cloth and a squeak of the bin's rim.
effect dumpopen length=0.35 gain=-4
  synth: 0.25 pinknoise bandpass 2600 1.2q fade q 0.01 0.25 0.2
  synth at=0.02 gain=-12: 0.1 square 900:1300 fade 0.005 0.1 0.08

% A garment settling on the dress form: a soft whump and a little sparkle.
effect clothesdrop length=0.6 gain=-3
  synth: 0.2 brownnoise lowpass 500 fade 0.005 0.2 0.17
  notes program=10 tempo=260 at=0.05 gain=-6: e'/g'/c''

% Junk flung back on the heap: a clatter of tin and bottle.
effect junkdrop length=0.6 gain=-4
  drums tempo=220 reverb=0.05: cowbell X.o, claves .x., shaker xxo
  synth gain=-10: 0.3 whitenoise highpass 3000 fade q 0.002 0.3 0.25

% An ice cube set down on the tray: one glassy tick, and a drip.
effect dumptimer length=0.3 gain=-6
  synth: 0.15 sine 3136 fade 0.001 0.15 0.14
  synth at=0.06 gain=-8: 0.12 sine 900:1800 fade 0.002 0.12 0.1

% The wrong look: a sad slide on a muted trombone over a drip of melted ice.
effect dumplose length=1.6
  notes program=57 tempo=140: c B _B A2
  synth at=0.9 gain=-10: 0.4 sine 1200:500 fade 0.005 0.4 0.3

% The right look: a disco stab and a handful of glitter.
effect dumpwin length=1.4
  notes program=62 tempo=200: [ce]/[eg]/ [gc']2 z/ [c'e']2
  drums tempo=200 gain=-5: openhat x.x.X..., clap ..X.
  synth at=0.5 gain=-14: 0.8 whitenoise highpass 6000 tremolo 30 80 fade 0.01 0.8 0.7
