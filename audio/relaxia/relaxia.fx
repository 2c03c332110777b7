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

% Out of the pit and into the clouds: a long whistle down, and a soft bump into the pillow at 0.75 s.
effect rfall length=1.3 gain=-2
  synth: 0.75 sine 1400:300 fade h 0.02 0.75 0.1
  synth gain=-8: 0.75 pinknoise highpass 1500 lowpass 5000 fade p 0.3 0.75 0.05
  synth at=0.72 gain=2: 0.4 sine 90:45 fade h 0.005 0.4 0.3
  synth at=0.72 gain=-6: 0.35 brownnoise lowpass 500 fade h 0.01 0.35 0.3
  notes program=46 tempo=200 at=0.8 gain=-8 reverb=0.5: g'/e'/c'/
