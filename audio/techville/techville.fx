% Techville's own sounds, heard in more than one scene of the town.

% A beam pad takes him: a rising sweep of sine that charges up with a fizz of relay clicks, and a bright
% two-note chime as he is sent.
effect techzap length=0.8 gain=-3
  synth: 0.45 sine 300:3200 tremolo 24 70 fade h 0.01 0.45 0.08
  synth gain=-12 at=0,0.06,0.12,0.18,0.24,0.3,0.36: 0.012 whitenoise fade 0.001 0.012 0.008
    then: highpass 3000
  notes program=98 tempo=280 at=0.44 gain=-4 reverb=0.3: e''/ b''
  all: lowpass 7000
