#pragma once

// A room that no order names.
#include "analysis/language/alphabet.h"
