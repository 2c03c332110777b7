% A wooden button. Some menus wait for it, so it is short.
effect buttonclick length=0.16 gain=-2
  drums reverb=0.05: hiblock x
  synth gain=-3: 0.07 sine 950/620 fade 0.002 0.07 0.06

% A record sliding out of its sleeve, with the needle's zip.
effect recordout length=0.55 gain=-4
  synth: 0.5 pinknoise fade h 0.18 0.5 0.3
    then: bandpass 1700 0.8q flanger 1 4 50 80 1.5
  synth gain=-5: 0.16 sawtooth 140/620 fade h 0.02 0.16 0.05 lowpass 1800
  synth gain=-7 at=0.15: 0.26 sawtooth 620/110 fade h 0.02 0.26 0.2 lowpass 1500

% The balloon pops shut.
effect closespeech gain=-4
  synth: 0.11 sine 760/260 fade h 0.004 0.11 0.08
  notes program=45 gain=-6 at=0.05 tempo=240 reverb=0.05: .G

effect pickup
  notes program=12 tempo=210: G/d/g2
  synth gain=-8: 0.13 sine 380/1150 fade h 0.01 0.13 0.08

effect dropped
  notes program=12 tempo=210 reverb=0.08: D/G,2
  synth at=0.07 gain=-2: 0.16 sine 170/60 fade 0.003 0.16 0.14
  synth at=0.07 gain=-12: 0.08 pinknoise lowpass 1200 fade 0.002 0.08 0.07

% A small fanfare on the first notes of the home theme.
effect instpickup
  notes program=56 tempo=200 reverb=0.35: .D.G/.A/.B.d g5
  notes program=61 tempo=200 gain=-4 pan=0.3 reverb=0.35: z2 .[DG].[FA] [G,DB]5
  notes program=9 tempo=200 gain=-7 pan=-0.3 reverb=0.4: z4 g/b/d'/g'3
  drums kit=48 tempo=200 gain=-9: snare oooxoxxxX, 59 ........x

% Gold rings, a harp sweeps up and the eight lands hold one chord.
effect chalicepickup length=3.4
  notes program=46 tempo=150 pan=-0.3 reverb=0.5: _E,/4_B,/4_E/4G/4_B/4_e/4g/4_b/4 =F/4A/4c/4f/4a/4c'/4f'/ [gd'g']4
  notes program=52 tempo=150 gain=-1 reverb=0.7: [_EG_B]2 [FAc]2 [DG=Bd]7
  notes program=14 tempo=150 gain=-5 pan=0.3 reverb=0.5: z4 G8
  notes program=8 tempo=150 gain=-7 reverb=0.6: z5 d'/g'/b'/d''/ b'4

% Three crickets who do not keep time with each other, and the night air.
effect crickets length=8 loop gain=-12
  synth pan=-0.6 at=0,0.66,1.34,2,2.67,4,4.66,5.33,6,6.67: 0.16 sine 4300 tremolo 25 100 fade h 0.02 0.16 0.03
  synth pan=0.6 gain=-4 at=0.3,1.2,2.1,3.05,3.5,4.9,5.8,7.2,7.65: 0.2 sine 3750 tremolo 30 100 fade h 0.03 0.2 0.04
  synth gain=-13 at=1.5,5.2: 1.5 sine 5100 tremolo 44 100 fade h 0.4 1.5 0.6
  synth gain=-20 at=0,4: 6 pinknoise lowpass 500 fade q 2 6 2
  all: reverb 35

% A ratchet, and the glass ringing as it stops.
effect mirrorrotate length=0.45 gain=-3
  drums tempo=380 reverb=0.05: claves oxox
  notes program=8 at=0.15 gain=-1: e'2
  synth gain=-12: 0.17 triangle 900/1500 fade h 0.03 0.17 0.06

% A lock turns and something playful jumps out.
effect mgunlocked
  drums tempo=170 gain=-3: rim x, castanets .X
  notes program=80 tempo=190 at=0.2 gain=-3: c/e/g/c'/ z/ a/c'/e'3
    then: lowpass 4500
  notes program=11 tempo=190 at=0.2 reverb=0.35: [CG]2 z/ [FA] [EGc]4

% Two paws' worth of earth, played several times over; it serves for munching too.
effect ordereat length=0.5 gain=-2
  synth at=0 pan=-0.15: 0.17 pinknoise bandpass 1300 0.7q tremolo 55 75 fade 0.008 0.17 0.13
  synth at=0.24 pan=0.15: 0.19 pinknoise bandpass 850 0.7q tremolo 43 75 fade 0.008 0.19 0.15
  synth at=0,0.24 gain=-4: 0.08 sine 190/80 fade 0.003 0.08 0.07
  synth at=0.12,0.38 gain=-14: 0.09 whitenoise highpass 3000 tremolo 70 100 fade 0.01 0.09 0.07
