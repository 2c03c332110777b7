% The betting machine of the bet hall. It waits for each of these to end, so their lengths are its pace:
% a bet takes the spin and then its result, a little over two seconds.

% The coin flips behind the glass: a ratchet that ticks ever slower over a whirr that winds down.
effect dacosong length=1.25 gain=-2
  drums tempo=300 reverb=0.05: claves XxXxXxXxXxxx.x..x...x...
  synth gain=-10: 1.15 sawtooth 900:300 tremolo 18 60 fade 0.02 1.15 0.35
    then: lowpass 1600
  synth at=1.08 gain=-6: 0.12 sine 1400 fade 0.001 0.12 0.1

% Heads: coins pour into the tray under a quick bright arpeggio.
effect dacolose length=1.1 gain=-1
  notes program=8 tempo=240: c/e/g/c'/ e'2 g'2
  synth at=0.1,0.18,0.24,0.33,0.4,0.52 gain=-9: 0.09 sine 3520 fade 0.001 0.09 0.08
  synth at=0.14,0.28,0.46 gain=-11: 0.12 sine 2637 fade 0.001 0.12 0.1
  drums tempo=240 gain=-8: tambourine .x.x.x.x

% Tails: a muted trumpet sighs down two steps.
effect dacowin length=0.9 gain=-3
  notes program=59 tempo=150: e2 _e2 d4

% Not enough dacos, for a bet here or a toss in the VIP lounge: a flat buzzer, twice.
effect dacoout length=0.6 gain=-6
  synth at=0,0.3: 0.22 square 98 tremolo 40 40 fade 0.005 0.22 0.03
    then: lowpass 900
