% Relaxia's own sounds, heard in every scene of the land.

% A resting puff is stirred: a soft breath that blows a few bubbles.
effect subbles length=0.7 gain=-6
  synth: 0.6 pinknoise lowpass 900 highpass 200 fade h 0.08 0.6 0.4
  notes program=11 tempo=300 at=0.08 gain=-8 reverb=0.4: g'/ c''/ e''/
  synth gain=-12 at=0.12,0.26,0.37: 0.06 sine 700:1500 fade h 0.005 0.06 0.04

% The same once the Supreme Relaxian has heard his song: the bubbles ring like little bells.
effect subblesg length=0.8 gain=-6
  synth: 0.6 pinknoise lowpass 900 highpass 200 fade h 0.08 0.6 0.4
  notes program=9 tempo=300 at=0.06 gain=-5 reverb=0.5: c''/ e''/ g''/ c'''
  synth gain=-14 at=0.1,0.22: 0.08 sine 1200:2400 fade h 0.005 0.08 0.06
