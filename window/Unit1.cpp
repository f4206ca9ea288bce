#include "window/Unit1.h"
