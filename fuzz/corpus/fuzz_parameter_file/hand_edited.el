; saved by hand

[basic]
 lbp = 36 
LC="20"
WD=0x0C
SMM=-1
ALC0=0012
ALC1=abc
ALC2=0x
ALC3=2147483648
ALC4=-2147483648
ALC5= 
[Basic]
LC=99

[Other]
key=value
[Torque]
BV=0X1f
SS0=70000