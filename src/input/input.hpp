// Readers of the watershed configuration and the derived initial state.
#pragma once

namespace okav {

void READFIG();   // watershed configuration: the routing-command list and every object's files
void READINPT();  // initial state of every HRU, subbasin and reach derived from the inputs

}  // namespace okav
