#pragma once

namespace zilmarin::analysis::reading {

// How sure a reading is, as a share of readings like it that proved right.
// The solver's own rating (ReadingConfidence and the doubts after it) orders
// readings well, but its figures are not shares: of one's own short sentences
// amid this program's fill, readings it rated 0.3 to 0.5 were right about a
// quarter of the time, and those it rated 0.5 to 0.9 more often than their
// rating said. CalibratedConfidence maps the rating onto the share right,
// measured (`bench/reliability.py`): fitted on bench/heldout/short, checked on
// bench/heldout/calibration.
double CalibratedConfidence(double rating);

}  // namespace zilmarin::analysis::reading
