% The ghost's "woo-ooo", and the hero's teeth chattering as he runs.
effect test5scared length=1.3
  synth: 0.3 sine 330/740 tremolo 9 45 fade 0.03 0.3 0.03
  synth at=0.27: 0.75 sine 740/290 tremolo 9 70 fade q 0.03 0.75 0.5
  notes program=53 tempo=160 gain=-5 reverb=0.6: [c^f]3
  drums at=0.3 tempo=260 gain=-7: castanets XxXxXxxoxooo
