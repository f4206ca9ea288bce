#include "analysis/search/solve_policy.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>

#include "analysis/language/detect.h"
#include "analysis/language/model_files.h"
#include "analysis/reading/certainty.h"

namespace zilmarin::analysis {

namespace {

// The model of the cryptogram's writing, or, lacking a letters-only model, the
// language's prose model (it reads letters-only texts, if less well).
std::optional<LanguageModel> LoadFor(Language language, Writing writing, ModelError* error) {
    std::optional<LanguageModel> model = LoadModel(language, writing, error);
    if (!model && writing == Writing::kLettersOnly) {
        ModelError prose_error;
        model = LoadModel(language, Writing::kProse, &prose_error);
    }
    return model;
}

bool IsLatinLanguage(Language language) {
    return std::find(std::begin(kLatinLanguages), std::end(kLatinLanguages), language) !=
           std::end(kLatinLanguages);
}

// How likely the cryptogram's characters are, one by one, under the model: its
// letters are the text's letters whatever the stencil, so this tells languages
// of one script apart before any search.
std::int64_t UnigramUnits(const LanguageModel& model, std::u16string_view cryptogram) {
    std::int64_t units = 0;
    for (const char16_t unit : cryptogram) {
        units += model.shorter()[ClassOf(model.language(), unit)];
    }
    return units;
}

// The Latin languages in the order their letters suggest: the one the accented
// letters mark first, the others by their unigrams.
void OrderLatinModels(std::vector<LanguageModel>& models, std::u16string_view cryptogram) {
    const auto first = std::find_if(models.begin(), models.end(), [](const LanguageModel& model) {
        return IsLatinLanguage(model.language());
    });
    const auto last = std::find_if(first, models.end(), [](const LanguageModel& model) {
        return !IsLatinLanguage(model.language());
    });
    const std::optional<Language> marked = MarkedLatinLanguage(cryptogram);
    std::vector<std::pair<std::int64_t, LanguageModel>> keyed;
    for (auto model = first; model != last; ++model) {
        const bool is_marked = model->language() == marked;
        keyed.emplace_back(
            is_marked ? std::numeric_limits<std::int64_t>::max() : UnigramUnits(*model, cryptogram),
            std::move(*model));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    auto out = first;
    for (auto& entry : keyed) {
        *out++ = std::move(entry.second);
    }
}

// How much better another language's model must rate a text, as a share of
// the way from shuffled letters to the language, to be looked at as well.
constexpr double kBetterReading = 0.05;

// N of a result's blocks: half the side, an odd one rounded up.
int SizeOf(const SolveResult& result) {
    return result.size > 0 ? result.size : (result.convention.side + 1) / 2;
}

}  // namespace

double ShareOfLanguage(const LanguageModel& model, std::u16string_view text) {
    const ModelCalibration& calibration = model.calibration();
    const double span = calibration.language_mean - calibration.shuffled_mean;
    return span <= 0 ? 0 : (model.ScorePerCharacter(text) - calibration.shuffled_mean) / span;
}

double FirstLookSeconds(int size, double shortest) {
    return std::max(shortest, size * size / 5.0);
}

bool MayReadBetter(const LanguageModel& model, std::u16string_view message, double reading) {
    // A language of the other script cannot be the message's, however its
    // model rates letters it hardly knows.
    return OwnScriptShare(model.language(), message) >= 0.5 &&
           ShareOfLanguage(model, message) > reading + kBetterReading;
}

LanguagePlan PlanLanguages(std::u16string_view cryptogram, std::optional<Language> asked) {
    LanguagePlan plan;
    plan.writing = LooksLettersOnly(cryptogram) ? Writing::kLettersOnly : Writing::kProse;
    const std::vector<Language> languages =
        asked ? std::vector<Language>{*asked} : CandidateLanguages(cryptogram);
    for (const Language language : languages) {
        ModelError error;
        std::optional<LanguageModel> model = LoadFor(language, plan.writing, &error);
        if (model) {
            plan.models.push_back(std::move(*model));
        } else if (plan.models.empty()) {
            plan.missing_model = std::move(error);
            return plan;
        } else {
            plan.skipped.push_back(language);
        }
    }
    if (!asked) {
        OrderLatinModels(plan.models, cryptogram);
    }
    return plan;
}

SolveOutcome SolveInLanguages(std::u16string_view cryptogram,
                              const std::vector<LanguageModel>& models, const SolveOptions& options,
                              std::stop_token stop, const ProgressCallback& progress) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto remaining = [&] { return std::max(0.001, options.seconds - spent()); };
    const auto solve = [&](const LanguageModel& model, SolveOptions these) {
        if (options.seconds > 0) {
            these.seconds = these.seconds > 0 ? std::min(these.seconds, remaining()) : remaining();
        }
        const double offset = spent();
        ProgressCallback shifted;
        if (progress) {
            shifted = [&progress, offset](const SolveProgress& report) {
                SolveProgress since_start = report;
                since_start.seconds += offset;
                progress(since_start);
            };
        }
        return Solve(cryptogram, model, these, stop, shifted);
    };
    const auto finished = [](const SolveResult& result) {
        return result.stop_reason == StopReason::kTimeLimit ||
               result.stop_reason == StopReason::kCancelled;
    };

    SolveOutcome best;
    if (models.empty()) {
        best.error = SolveError{"no language model to solve with", {}};
        return best;
    }
    // A first look in each language, until one reads convincingly ...
    SolveOptions first_look = options;
    first_look.keep_searching_while_unreadable = false;
    const LanguageModel* best_model = nullptr;
    std::size_t looked = 0;
    // Keeps the more confident result; a failed solve ends the whole solve.
    const auto look = [&](const LanguageModel& model) {
        ++looked;
        SolveOutcome outcome = solve(model, first_look);
        if (!outcome.result || !best.result ||
            outcome.result->confidence > best.result->confidence) {
            best = std::move(outcome);
            best_model = &model;
        }
    };
    for (const LanguageModel& model : models) {
        look(model);
        if (!best.result) {
            return best;
        }
        if (best.result->confidence >= kConvincingConfidence || finished(*best.result) ||
            stop.stop_requested()) {
            break;
        }
    }
    // ... where a language not looked at yet may read the same text better: a
    // German text of technical words can read convincingly enough as French.
    // Its own language rates it highest; that one gets a look too.
    if (best.result->confidence >= kConvincingConfidence) {
        const std::u16string message(MessageOf(*best.result));
        const double reading = ShareOfLanguage(*best_model, message);
        for (std::size_t i = looked; i < models.size(); ++i) {
            if (finished(*best.result) || stop.stop_requested()) {
                break;
            }
            if (MayReadBetter(models[i], message, reading)) {
                look(models[i]);
                if (!best.result) {
                    return best;
                }
            }
        }
    }
    // ... else the likeliest is searched on until the time limit, unless after
    // the first look nothing reads as any language, or its message (holding
    // every known word) is too short for any reading to be sure.
    // Neither the whole text nor what is read as its message: a message found
    // amid its fill reads as the language although the whole text does not.
    // A user who knows words of the message is never told it reads as nothing.
    // A text of too few letters reads as no language whatever the stencil (a
    // transposition keeps its characters), and more time changes nothing.
    const auto too_few_letters = [&] { return LetterShare(best.result->text) < kLettersTooFew; };
    const auto reads_as_nothing = [&] {
        const SolveResult& result = *best.result;
        const std::u16string_view text = result.text;
        return options.cribs.empty() &&
               (too_few_letters() ||
                (ShareOfLanguage(*best_model, text) < kUnreadableShare &&
                 ShareOfLanguage(*best_model, MessageOf(result)) < kUnreadableMessageShare));
    };
    // Searches on in the likeliest language, for `seconds` or, given 0, for the
    // rest of the time.
    const auto search_on = [&](double seconds) {
        SolveOptions more = options;
        more.size = best.result->size;
        more.seconds = seconds;
        SolveOutcome outcome = solve(*best_model, more);
        if (outcome.result && outcome.result->confidence > best.result->confidence) {
            best = std::move(outcome);
        } else if (outcome.result) {
            best.result->stop_reason = outcome.result->stop_reason;
        }
    };
    if (options.keep_searching_while_unreadable &&
        best.result->confidence < kConvincingConfidence && !finished(*best.result) &&
        !stop.stop_requested()) {
        const double first_look_end =
            FirstLookSeconds(SizeOf(*best.result), options.first_look_seconds);
        // A time limit within the first look is the user's: it is searched whole.
        // And when every stencil was tried, more time could find nothing more:
        // the verdict says so itself.
        const bool may_give_up = options.give_up_when_nothing_reads &&
                                 best.result->stop_reason != StopReason::kExhausted &&
                                 (options.seconds <= 0 || options.seconds > first_look_end);
        if (may_give_up && reads_as_nothing() && !too_few_letters() && spent() < first_look_end) {
            search_on(first_look_end - spent());
        }
        if (stop.stop_requested()) {
            best.result->stop_reason = StopReason::kCancelled;
        } else if (may_give_up && reads_as_nothing()) {
            best.result->stop_reason = StopReason::kUnreadable;
        } else if (best.result->confidence < kConvincingConfidence &&
                   !(TooShortToBeSure(*best.result) && best.result->missing_cribs.empty()) &&
                   (options.seconds <= 0 || spent() < options.seconds)) {
            search_on(0);
        }
    }
    // The time of the whole solve, every language tried.
    best.result->seconds = spent();
    return best;
}

}  // namespace zilmarin::analysis
