#pragma once

// The one break flow (common/break_flow/) as a table the page follows: every
// state the flow can reach, its phase by name, which of the page's buttons it
// allows, and for each step the state it leads to (null where the flow refuses
// it). The table is made by driving the flow itself, so that the page keeps no
// rule of its own and still answers each click at once, without asking the
// solver's worker, which may be busy searching on its only thread.

#include <nlohmann/json.hpp>

namespace zilmarin::web {

nlohmann::json BreakFlowTable();

}  // namespace zilmarin::web
