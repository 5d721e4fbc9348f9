// Routing commands: hydrograph operations, reaches, reservoirs, recorded
// inflows, landscape routing units and the urban ponds of reaches.
#pragma once

namespace okav {

void ROUTE();      // routes reach CMD_NUM1 for the day
void DET_POND();   // detention pond of reach CMD_NUM1
void WET_POND();   // wet pond of reach CMD_NUM1
void ROUTRES();    // routes reservoir CMD_NUM1 for the day
void TRANSFER();   // moves water between reaches and reservoirs
// Whether a transfer with the window of months first..last acts in `month`.
bool transfer_acts_in(int first, int last, int month);
// Water (m3) a transfer of rule `rule` moves out of `available` m3.
float transfer_amount(int rule, float available, float parameter);
// The transfer record of number `dest` joins inflow store `in` (bacteria
// mixed by water; spread evenly over the steps of sub-daily routing) and is
// cleared.
void take_transferred_water(int dest, int in);
void ADDH();       // store CMD_HYD_OUT = store CMD_NUM1 + store CMD_NUM2
void RECHOUR();    // recorded loads, sub-daily records
void RECMON();     // recorded loads, monthly table
void RECYEAR();    // recorded loads, yearly table
void SAVE();       // writes store CMD_HYD_OUT to save file CMD_NUM1
void RECDAY();     // recorded loads, daily records
void RECCNST();    // recorded loads, constant table
void STRUCTURE();  // aeration at an in-stream structure
void ULVO_DAY();   // daily output of the sibling model
// Ends the run at start-up when a recorded daily or sub-daily file, a
// sibling-model daily file or a reservoir's daily outflow file lacks a
// record of the run's days or holds one the readers would refuse.
void check_day_records();
void SAVECONC();   // writes the concentrations of store CMD_HYD_OUT to a file
void ROUTEUNIT();  // outflow of a landscape routing unit
void ROUTELS(int number);  // landscape routing of an inflow store across a subbasin
// Routed outflow record of subbasin CMD_NUM1 through the four hydrograph
// stores reserved for it, after its last HRU (subbasins with landscape
// routing only); the dispatcher calls it right after the subbasin's day.
void LANDSCAPE_ROUTING_CHAIN();
void SUMHYD();     // adds the day's amounts of store CMD_HYD_OUT into its run sums
void PRINT_HYD();  // sub-daily hydrograph of store CMD_HYD_OUT to hourq.out

}  // namespace okav
