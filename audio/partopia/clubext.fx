% The club's outside.

% The bouncer's boot: a thud on a padded jacket, a yelp of air, and a whistle of somebody flying off.
effect clubkick length=1.4
  drums kit=16 reverb=0.1: kick X, snare2 .x
  synth at=0.03 gain=-6: 0.12 pinknoise lowpass 900 fade q 0.002 0.12 0.1
  synth at=0.12 gain=-8: 1.1 sine 1400:300 fade 0.02 1.1 0.6
