% Floor 5 and the magnet locker.

% The magnet at work: a low electric throb that wavers as the field swings, under a thin high whine.
effect magnetsound length=2 loop gain=-10
  synth: 2 sawtooth 55 lowpass 400 tremolo 4 60 fade 0 2 0
  synth gain=-14: 2 sine 1760 tremolo 0.5 50 fade 0 2 0
