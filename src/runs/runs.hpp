// Repeated passes from one stored initial state.
#pragma once

namespace okav {

void STOREINITIAL();  // keeps the initial state before the first of several passes
void REWIND_INIT();   // restores it, rewinds the day-by-day inputs and re-seeds the weather

}  // namespace okav
