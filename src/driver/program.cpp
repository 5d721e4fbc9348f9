// okavsim: daily river-basin water-balance and water-quality simulation.
// Started in a run directory holding file.cio; takes no arguments.
#include "driver/main.hpp"

int main() { return okav::MAIN__(); }
