[Throttle Handle]
SC=7