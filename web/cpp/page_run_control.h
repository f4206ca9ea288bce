#pragma once

#include "common/run_control/run_control.h"

namespace zilmarin::web {

// The page's one run under way: its state, steps and stage, which the page's
// buttons and keys command and the run's steps follow.
RunControl& PageRunControl();

}  // namespace zilmarin::web
