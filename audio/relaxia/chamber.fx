% The deptank: its door rolling shut on its rail, and the seal closing with a soft, watery thump.
effect tankclose length=2.2 gain=-3
  synth: 1.6 brownnoise lowpass 500 tremolo 14 30 fade q 0.2 1.6 0.4
  synth at=1.55: 0.35 sine 110:55 fade 0.005 0.35 0.3
  drums at=1.55 kit=48 reverb=0.5: kick X
  synth at=1.65 gain=-8: 0.4 pinknoise lowpass 700 fade h 0.01 0.4 0.35
  notes program=11 tempo=200 at=1.8 gain=-10 reverb=0.6: C/ G/
