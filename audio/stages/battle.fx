% One click of the count-in. It is played four times, and lasts as long as each number shows: 15 frames.
effect mentalblast length=0.625
  drums reverb=0.3: claves X, kick x
  notes program=11 tempo=240 gain=-4 reverb=0.4: [cg]2
  synth gain=-14 at=0.05: 0.5 sine 220:660 tremolo 14 70 fade q 0.1 0.5 0.3
