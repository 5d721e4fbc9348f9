// The model state: one process-wide store of scalars, arrays and tables that
// every routine reads and writes directly.  Include this header to see all of it.
#pragma once

#include "state/capacities.hpp"
#include "state/stopgap.hpp"
