file soil1.sol
