% The war zone. A shell coming in from the square's guns: a whistle that falls as it nears, over a low rush
% of air. The burst that follows it is the kingdom's one bombboom.
effect bombfall length=0.85 gain=-2
  synth: 0.85 sine 2100:620 tremolo 9 20 fade q 0.04 0.85 0.15
  synth gain=-12: 0.85 brownnoise bandpass 700 500 fade 0.2 0.85 0.1
