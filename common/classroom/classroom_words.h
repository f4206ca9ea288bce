#pragma once

#include <string_view>
#include <vector>

#include "common/classroom/answer_check.h"
#include "common/classroom/exercise_set.h"
#include "common/classroom/sentences.h"
#include "common/phrases.h"

// What every front end says of the classroom's sets and checks, as lines of
// the one catalogue (common/phrases.h).
namespace zilmarin::classroom {

// "Right", or what is wrong: the mistake in writing the block, or the slips.
PhraseLine CheckLine(const CheckResult& result);
// The lines that follow it: each slip named, when there are few.
std::vector<PhraseLine> CheckDetails(const CheckResult& result);
PhraseLine BadCodeLine(std::string_view typed);
PhraseLine SetProblemLine(const SetProblem& problem);
PhraseLine SentenceFileLine(const SentenceFileProblem& problem);

// The answer sheet's heading: the kind, N and the set's number.
PhraseLine AnswersHeading(const ExerciseCode& code);
// One student's lines of the answer sheet: the code, the key, what the sheet
// shows, and the answer.
std::vector<PhraseLine> ExerciseLines(const Exercise& exercise);

Phrase KindPhrase(ExerciseKind kind);

}  // namespace zilmarin::classroom
