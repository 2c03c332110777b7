% The reflector console.

% A pad is chosen, or the fire button pressed: the click of a plastic key with a blip on the screen.
effect decimalclick length=0.14 gain=-4
  drums reverb=0.02: rim x
  synth gain=-6: 0.05 square 1500 fade 0.001 0.05 0.04 lowpass 3000
