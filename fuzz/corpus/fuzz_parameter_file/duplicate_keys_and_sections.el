[Basic]
LC=1
lc=2
[Pedal Assist]
SC=3
[BASIC]
LC=4
WD=5
