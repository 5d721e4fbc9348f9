// Routines of the run driver.
#pragma once

#include "state/array.hpp"

namespace okav {

void GETALLO();   // sizing pre-pass: counts every capacity from the inputs
void HRUALLO();   // sizing of the HRUs of one subbasin file (called by GETALLO)
void READFILE();  // master control file file.cio; opens the start-up inputs and outputs

// Calendar and file-name helpers.
int JDT(const Array1<int>& numdays, int day, int month);
void XMON();
int ICL(int day);
void CAPS(char* file_name, int length);
template <int N>
inline void CAPS(Text<N>& file_name) {
  CAPS(file_name.c, N);
}

}  // namespace okav
