#pragma once

// The reading uses the search, which uses the reading: a cycle.
#include "analysis/search/solver.h"
