// The solve dialog acts on the form: the way the rooms run.
#include "window/form/Unit1.h"
