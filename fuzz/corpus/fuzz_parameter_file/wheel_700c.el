[Basic]
WD=12
LBP=36
