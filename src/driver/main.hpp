#pragma once
namespace okav {
// Program entry: start-up, the simulation passes and the end of the run.
int MAIN__();

// Steps of the program entry, in the order MAIN__ takes them.
void write_banner();           // version banner and the reading notice on the console
void read_watershed_inputs();  // sizing, allocation, file.cio, basin file, databases and the configuration
void build_hru_identifiers();  // SUBNUM and HRUNO texts of every HRU slot
void release_start_up_pages();  // returns the heap pages the start-up freed
void decide_passes();          // PASS_COUNT; stores the initial state when more than one pass
void run_passes();             // every pass (none when the run stops after start-up)
void end_of_run();             // closes the inputs, prints the completion lines
}  // namespace okav
