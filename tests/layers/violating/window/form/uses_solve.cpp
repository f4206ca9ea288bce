// The form opens the solve dialog, whose room uses the form: a cycle.
#include "window/solve/solve_command.h"
