% Tone memory. The six pads climb a pentatonic scale, so that any order of them is a tune, and each has a
% voice of its own to remember it by.
effect gd1 length=0.42
  notes program=80 tempo=200 reverb=0.1: C2
  notes program=38 tempo=200 gain=-5: C,2

effect gd2 length=0.42
  notes program=80 tempo=200 reverb=0.1: D2
  notes program=12 tempo=200 gain=-3: D2

effect gd3 length=0.42
  notes program=80 tempo=200 reverb=0.1: E2
  notes program=5 tempo=200 gain=-3: e2

effect gd4 length=0.42
  notes program=80 tempo=200 reverb=0.1: G2
  notes program=114 tempo=200 gain=-3: G2

effect gd5 length=0.42
  notes program=80 tempo=200 reverb=0.1: A2
  notes program=11 tempo=200 gain=-3: a2

effect gd6 length=0.42
  notes program=80 tempo=200 reverb=0.1: c2
  notes program=9 tempo=200 gain=-5: c'2

% A buzzer, and the batteries running flat.
effect gamedoodlost length=1.6
  synth gain=-2: 0.26 square 104 tremolo 30 70 lowpass 1600 fade 0.005 0.26 0.03
  notes program=80 tempo=190 at=0.32: G^F=F E2
  synth at=0.95 gain=-4: 0.6 square 330/50 lowpass 1800 fade 0.01 0.6 0.3

effect gamedoodwon length=1.65
  notes program=80 tempo=220: C/D/E/G/ A/c/d/e/ .g.e c'4
  notes program=38 tempo=220 gain=-4: C,2 F,2 .G,.G, C,4
  drums kit=25 tempo=220 gain=-7: snare ....x...x.x.X, crash ............x

% The jogging race.
effect runjump length=0.3 gain=-4
  synth: 0.22 triangle 260/820 tremolo 32 35 fade h 0.005 0.22 0.12
  synth gain=-9: 0.06 pinknoise highpass 900 fade 0.002 0.06 0.05

% Head over heels. The replay plays it three times running, as bounces.
effect doodfall length=0.55
  synth gain=-4: 0.24 sine 1100/240 fade h 0.01 0.24 0.05
  drums at=0.2 tempo=200: floortom X.o, loblock x..o
  synth at=0.2 gain=-8: 0.25 brownnoise lowpass 900 fade 0.003 0.25 0.22

% The boxing match. The hero is leather and cloth, the knight is ironmongery.
effect dpunch length=0.3
  synth: 0.12 sine 240/80 fade 0.002 0.12 0.1
  drums gain=-3 reverb=0.1: cowbell x, clap o

effect gpunch length=0.3
  synth: 0.18 sine 150/45 overdrive 8 fade 0.002 0.18 0.15
  synth gain=-3: 0.09 pinknoise lowpass 2200 fade 0.001 0.09 0.08

effect gblock length=0.22 gain=-2
  drums reverb=0.05: muteconga X, hiblock x
  synth gain=-8: 0.1 triangle 700/980 fade 0.002 0.1 0.08

effect dmove length=0.18 gain=-8
  synth: 0.15 pinknoise bandpass 2400 1q fade h 0.08 0.15 0.04
  synth gain=-8: 0.13 sine 320/560 fade h 0.03 0.13 0.05

effect ddown length=0.18 gain=-9
  synth: 0.15 pinknoise bandpass 1100 1q fade h 0.02 0.15 0.12
  synth gain=-8: 0.13 sine 480/250 fade h 0.01 0.13 0.08

effect gmove length=0.28 gain=-8
  synth: 0.16 sawtooth 620/1050 tremolo 55 80 bandpass 1800 1q fade h 0.02 0.16 0.04
  drums at=0.12 gain=-2: hiagogo x

effect gdown length=0.28 gain=-9
  synth: 0.16 sawtooth 840/430 tremolo 42 80 bandpass 1300 1q fade h 0.02 0.16 0.04
  drums at=0.12 gain=-2: loagogo x, tambourine o

% A kettle coming to the boil inside the helmet, for as long as the wind-up lasts.
effect sweatsound length=1.6
  synth: 1.55 sine 420/1700 tremolo 12 55 fade h 0.04 1.55 0.08
  drums kit=48 tempo=200 gain=-3: snare Xooooooxxxxxxxxxxxxx
  synth gain=-11: 1.55 whitenoise highpass 4000 fade t 1.3 1.55 0.1

effect superp length=1.1 gain=2
  drums kit=16: kick X, china X, floortom X
  synth: 0.5 sine 130/32 overdrive 14 fade 0.002 0.5 0.42
  notes program=55 gain=-4: C,2

% A suit of armour comes down in instalments, and the band strikes up.
effect boxwinz length=2.8
  drums at=0.15 tempo=190 gain=-3: cowbell X.x..o, splash x, hiagogo .x.xo.o
  notes program=56 tempo=170 at=0.6 reverb=0.35: (3DGB .d.B g5
  notes program=61 tempo=170 at=0.6 gain=-4: z2 .[G,D].[G,D] [G,DB]5
  notes program=126 at=0.5 gain=-10: C8

% Birds go round the hero's head, and the tuba counts him out.
effect boxlosez length=2.6
  drums at=0.15 kit=48 gain=-2: kick X
  notes program=58 tempo=150 at=0.4: G,,2 ^F,,2 D,,5
  notes program=59 tempo=150 at=0.4 gain=-3: _B2 A2 D5
  synth at=0.5,0.66,1.3,1.46,2.1 gain=-12: 0.1 sine 2600/3700 fade h 0.01 0.1 0.04
