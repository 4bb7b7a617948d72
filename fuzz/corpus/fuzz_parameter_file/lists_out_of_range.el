[Basic]
WD=16
SMM=3
[Pedal Assist]
PT=4
DA=11
SL=-2
SSM=8
WM=72
[Throttle Handle]
MODE=2
DA=-1
SL=27
