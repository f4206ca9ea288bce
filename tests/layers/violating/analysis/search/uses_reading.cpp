// The search reads what it finds: the way the rooms run.
#include "analysis/reading/uses_search.h"
