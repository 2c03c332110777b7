% The math test. A calculator's key: a short plastic click with a blip of its little speaker.
effect keysound length=0.2 gain=-4
  drums: claves X
  synth gain=-8: 0.05 square 1760 fade 0.001 0.05 0.04

% The test's clock: a tick and a tock, exactly one ninth over a second, so that six of them run for the
% 160 frames a sum is given.
effect numbertimer length=1.1111 gain=-2
  drums: hiblock X.......
  drums tempo=120 at=0.555: loblock o
  synth gain=-14 at=0,0.555: 0.03 sine 2600 fade 0.001 0.03 0.02
