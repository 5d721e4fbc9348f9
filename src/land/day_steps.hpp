// The steps of a simulated day that the tests observe one by one: every
// routine the subbasin day calls for an HRU (in the order of the day), the
// subbasin day's own work between them, and the routines of the routing
// commands.  The one list of their names: the subbasin day and the command
// dispatcher hand these names to their observation points, and the tests and
// the table of what each step reads and writes (docs/process_io.md) take them
// from here.
#pragma once

namespace okav {

// Each name once, in the order of the day.
#define OKAV_HRU_DAY_STEPS(X) \
  X(SUBBASIN)                 \
  X(SUB_SUBBASIN)             \
  X(VARINIT)                  \
  X(SCHEDULE_OPS)             \
  X(ALBEDO)                   \
  X(SOLT)                     \
  X(SURFACE)                  \
  X(OPERATN)                  \
  X(AUTOIRR)                  \
  X(PERCMAIN)                 \
  X(ETPOT)                    \
  X(ETACT)                    \
  X(WATTABLE)                 \
  X(CONFERT)                  \
  X(CONAPPLY)                 \
  X(GRAZE)                    \
  X(PLANTMOD)                 \
  X(DORMANT)                  \
  X(NMINRL)                   \
  X(CARBON)                   \
  X(CARBON_VORNE2)            \
  X(NITVOL)                   \
  X(PMINRL)                   \
  X(PMINRL2)                  \
  X(BIOZONE)                  \
  X(GWMOD)                    \
  X(GWMOD_DEEP)               \
  X(WASHP)                    \
  X(DECAY)                    \
  X(PESTLCH)                  \
  X(ENRSB)                    \
  X(PESTY)                    \
  X(ORGN)                     \
  X(ORGNCOKAV)                \
  X(ORGNCOKAV2)               \
  X(PSED)                     \
  X(NRAIN)                    \
  X(NLCH)                     \
  X(SOLP)                     \
  X(SUBWQ)                    \
  X(BACTERIA)                 \
  X(URBANHR)                  \
  X(URBAN)                    \
  X(LATSED)                   \
  X(GWNUTR)                   \
  X(GW_NO3)                   \
  X(SURFSTOR)                 \
  X(SUBSTOR)                  \
  X(FILTER)                   \
  X(BUFFER)                   \
  X(FILTW)                    \
  X(GRASS_WWAY)               \
  X(BMPFIXED)                 \
  X(WETLAN)                   \
  X(HRUPONDHR)                \
  X(HRUPOND)                  \
  X(POTHOLE)                  \
  X(URB_BMP)                  \
  X(WATUSE)                   \
  X(WATER_HRU)                \
  X(SUMV)                     \
  X(VIRTUAL)

// The routines of the routing commands, by command code.
#define OKAV_ROUTING_STEPS(X)  \
  X(LANDSCAPE_ROUTING_CHAIN)   \
  X(ROUTE)                     \
  X(DET_POND)                  \
  X(WET_POND)                  \
  X(ROUTRES)                   \
  X(TRANSFER)                  \
  X(ADDH)                      \
  X(RECHOUR)                   \
  X(RECMON)                    \
  X(RECYEAR)                   \
  X(SAVE)                      \
  X(RECDAY)                    \
  X(RECCNST)                   \
  X(STRUCTURE)                 \
  X(ULVO_DAY)                  \
  X(SAVECONC)                  \
  X(ROUTEUNIT)                 \
  X(ROUTELS)                   \
  X(SUMHYD)                    \
  X(PRINT_HYD)

// A step of the day; `SUBBASIN` stands for the subbasin day's own work
// outside the routines it calls (heat units, retention, water yield, ...).
enum class DayStep {
#define OKAV_DAY_STEP_ENUM(n) n,
  OKAV_HRU_DAY_STEPS(OKAV_DAY_STEP_ENUM)
  OKAV_ROUTING_STEPS(OKAV_DAY_STEP_ENUM)
#undef OKAV_DAY_STEP_ENUM
  COUNT
};

inline constexpr const char* DAY_STEP_NAMES[] = {
#define OKAV_DAY_STEP_NAME(n) #n,
  OKAV_HRU_DAY_STEPS(OKAV_DAY_STEP_NAME)
  OKAV_ROUTING_STEPS(OKAV_DAY_STEP_NAME)
#undef OKAV_DAY_STEP_NAME
};
static_assert(sizeof(DAY_STEP_NAMES) / sizeof(DAY_STEP_NAMES[0]) ==
              static_cast<unsigned>(DayStep::COUNT));

// The steps of the HRU day come first, then those of the routing commands.
inline constexpr int HRU_DAY_STEP_COUNT = static_cast<int>(DayStep::LANDSCAPE_ROUTING_CHAIN);

constexpr const char* step_name(DayStep s) { return DAY_STEP_NAMES[static_cast<int>(s)]; }

}  // namespace okav
