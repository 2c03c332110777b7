% One crunchy mouthful and its gulp. It is played twice running.
effect test4eat length=0.36
  synth at=0,0.07: 0.06 pinknoise bandpass 1900 0.8q tremolo 90 90 fade 0.002 0.06 0.04
  synth at=0.15: 0.09 sine 330/120 fade 0.008 0.09 0.02
  synth at=0.23 gain=-2: 0.09 sine 130/420 fade 0.008 0.09 0.05
