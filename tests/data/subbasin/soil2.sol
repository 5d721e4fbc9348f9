file soil2.sol
