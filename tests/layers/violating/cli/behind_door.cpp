// A front end may not reach behind the solver's door.
#include "analysis/search/solver.h"
