#pragma once
namespace okav {
// Program entry: start-up, the simulation passes and the end of the run.
int MAIN__();
}  // namespace okav
