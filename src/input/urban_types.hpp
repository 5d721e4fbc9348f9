// The urban land types the urban database gives, for the readers that name
// them (READURBAN keeps the record).
#pragma once

namespace okav {

// True when urban type u has an entry in the urban database read, or when no
// urban database has been read (a reader run on its own).
bool urban_type_given(int u);

}  // namespace okav
