#include "analysis/search/solve_policy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>

#include "analysis/language/detect.h"
#include "analysis/language/filler.h"
#include "analysis/language/model_files.h"
#include "analysis/language/word_filter.h"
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
// of one script apart before any search. The English interface's fill draws
// each of its characters alike, as many of each letter as a tenth of its
// digits: those draws are taken off each letter's count (and the digits
// left out), else the flat draws of a long fill rank the languages whose
// letters are the flattest first.
std::int64_t UnigramUnits(const LanguageModel& model, std::u16string_view cryptogram) {
    std::vector<double> counts(static_cast<std::size_t>(model.class_count()), 0.0);
    for (const char16_t unit : cryptogram) {
        counts[ClassOf(model.language(), unit)] += 1;
    }
    if (ProgramFillAlphabet(cryptogram) == kLatinFillerAlphabet) {
        const auto digits = static_cast<double>(
            std::count_if(cryptogram.begin(), cryptogram.end(),
                          [](char16_t unit) { return unit >= u'0' && unit <= u'9'; }));
        for (const char16_t unit : kLatinFillerAlphabet) {
            const bool digit = unit >= u'0' && unit <= u'9';
            double& count = counts[ClassOf(model.language(), unit)];
            count = digit ? 0.0 : std::max(0.0, count - digits / 10);
        }
    }
    double units = 0;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
        units += counts[symbol] * model.shorter()[symbol];
    }
    return std::llround(units);
}

// The Latin languages in the order their letters suggest: the one the accented
// letters mark first (else English amid the Latin fill), the others by their
// unigrams.
void OrderLatinModels(std::vector<LanguageModel>& models, std::u16string_view cryptogram) {
    const auto first = std::find_if(models.begin(), models.end(), [](const LanguageModel& model) {
        return IsLatinLanguage(model.language());
    });
    const auto last = std::find_if(first, models.end(), [](const LanguageModel& model) {
        return !IsLatinLanguage(model.language());
    });
    const std::optional<Language> marked = MarkedLatinLanguage(cryptogram);
    // The Latin fill is the English interface's: its message is English
    // unless accents mark another language. A short one leaves too few
    // letters beside the fill's draws for the unigrams to tell (a 39-letter
    // English sentence amid 105 characters of fill ranked German first).
    const bool english_interface = !marked &&
                                   ProgramFillAlphabet(cryptogram) == kLatinFillerAlphabet &&
                                   MayHoldFiller(cryptogram);
    std::vector<std::pair<std::int64_t, LanguageModel>> keyed;
    for (auto model = first; model != last; ++model) {
        const bool is_first = marked ? model->language() == *marked
                                     : english_interface && model->language() == Language::kEnglish;
        keyed.emplace_back(
            is_first ? std::numeric_limits<std::int64_t>::max() : UnigramUnits(*model, cryptogram),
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

bool KnowsMoreOfItsWords(const LanguageModel& model, const LanguageModel& read_in,
                         std::u16string_view message) {
    if (OwnScriptShare(model.language(), message) < 0.5) {
        return false;
    }
    const std::optional<double> its =
        KnownWordShare(model.words(), model.language(), ClassesOf(model.language(), message));
    const std::optional<double> theirs =
        KnownWordShare(read_in.words(), read_in.language(), ClassesOf(read_in.language(), message));
    return its && theirs && *its > *theirs + kMoreWordsKnown;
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

namespace {

using Clock = std::chrono::steady_clock;

bool Finished(const SolveResult& result) {
    return result.stop_reason == StopReason::kTimeLimit ||
           result.stop_reason == StopReason::kCancelled;
}

// One solve across the languages of a plan, within one time limit counted
// from its start: the best outcome so far and the model that gave it.
class LanguageTrial {
public:
    LanguageTrial(std::u16string_view cryptogram, const std::vector<LanguageModel>& models,
                  const SolveOptions& options, std::stop_token stop,
                  const ProgressCallback& progress)
        : cryptogram_(cryptogram),
          models_(models),
          options_(options),
          stop_(std::move(stop)),
          progress_(progress) {}

    SolveOutcome Run() {
        if (models_.empty()) {
            best_.error = SolveError{"no language model to solve with", {}};
            return best_;
        }
        if (!LookInEach() || !LookWhereBetter()) {
            return best_;
        }
        SearchOnUnlessNothingReads();
        // The time of the whole solve, every language tried.
        best_.result->seconds = Spent();
        return best_;
    }

private:
    double Spent() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    double Remaining() const { return std::max(0.001, options_.seconds - Spent()); }

    SolveOutcome SolveIn(const LanguageModel& model, SolveOptions these) const {
        if (options_.seconds > 0) {
            these.seconds = these.seconds > 0 ? std::min(these.seconds, Remaining()) : Remaining();
        }
        const double offset = Spent();
        ProgressCallback shifted;
        if (progress_) {
            shifted = [this, offset](const SolveProgress& report) {
                SolveProgress since_start = report;
                since_start.seconds += offset;
                progress_(since_start);
            };
        }
        return Solve(cryptogram_, model, these, stop_, shifted);
    }

    // Keeps the more confident result; a failed solve ends the whole solve.
    void Look(const LanguageModel& model) {
        ++looked_;
        SolveOptions first_look = options_;
        first_look.keep_searching_while_unreadable = false;
        SolveOutcome outcome = SolveIn(model, first_look);
        if (!outcome.result || !best_.result || Beats(*outcome.result, model)) {
            best_ = std::move(outcome);
            best_model_ = &model;
        }
    }

    // The more confident reading wins; of two convincing readings of one
    // message, the language whose dictionary knows clearly more of its words
    // (French and English read «Le pain est encore chaud» alike).
    bool Beats(const SolveResult& candidate, const LanguageModel& model) const {
        const SolveResult& best = *best_.result;
        if (candidate.confidence >= kConvincingConfidence &&
            best.confidence >= kConvincingConfidence && MessageOf(candidate) == MessageOf(best)) {
            return KnowsMoreOfItsWords(model, *best_model_, MessageOf(candidate));
        }
        return candidate.confidence > best.confidence;
    }

    // A first look in each language, until one reads convincingly; false when
    // a solve failed.
    bool LookInEach() {
        for (const LanguageModel& model : models_) {
            Look(model);
            if (!best_.result) {
                return false;
            }
            if (best_.result->confidence >= kConvincingConfidence || Finished(*best_.result) ||
                stop_.stop_requested()) {
                break;
            }
        }
        return true;
    }

    // ... where a language not looked at yet may read the same text better: a
    // German text of technical words can read convincingly enough as French.
    // Its own language rates it highest; that one gets a look too.
    bool LookWhereBetter() {
        if (best_.result->confidence < kConvincingConfidence) {
            return true;
        }
        const std::u16string message(MessageOf(*best_.result));
        const double reading = ShareOfLanguage(*best_model_, message);
        for (std::size_t i = looked_; i < models_.size(); ++i) {
            if (Finished(*best_.result) || stop_.stop_requested()) {
                break;
            }
            if (MayReadBetter(models_[i], message, reading) ||
                KnowsMoreOfItsWords(models_[i], *best_model_, message)) {
                Look(models_[i]);
                if (!best_.result) {
                    return false;
                }
            }
        }
        return true;
    }

    // A text of too few letters reads as no language whatever the stencil (a
    // transposition keeps its characters), and more time changes nothing.
    bool TooFewLetters() const { return LetterShare(best_.result->text) < kLettersTooFew; }

    // Neither the whole text nor what is read as its message: a message found
    // amid its fill reads as the language although the whole text does not.
    // A user who knows words of the message is never told it reads as nothing.
    bool ReadsAsNothing() const {
        const SolveResult& result = *best_.result;
        const std::u16string_view text = result.text;
        return options_.cribs.empty() &&
               (TooFewLetters() ||
                (ShareOfLanguage(*best_model_, text) < kUnreadableShare &&
                 ShareOfLanguage(*best_model_, MessageOf(result)) < kUnreadableMessageShare));
    }

    // Searches on in the likeliest language, for `seconds` or, given 0, for the
    // rest of the time.
    void SearchOn(double seconds) {
        SolveOptions more = options_;
        more.size = best_.result->size;
        more.seconds = seconds;
        SolveOutcome outcome = SolveIn(*best_model_, more);
        if (outcome.result && outcome.result->confidence > best_.result->confidence) {
            best_ = std::move(outcome);
        } else if (outcome.result) {
            best_.result->stop_reason = outcome.result->stop_reason;
        }
    }

    // ... else the likeliest is searched on until the time limit, unless after
    // the first look nothing reads as any language, or its message (holding
    // every known word) is too short for any reading to be sure.
    void SearchOnUnlessNothingReads() {
        SolveResult& result = *best_.result;
        if (!options_.keep_searching_while_unreadable ||
            result.confidence >= kConvincingConfidence || Finished(result) ||
            stop_.stop_requested()) {
            return;
        }
        const double first_look_end = FirstLookSeconds(SizeOf(result), options_.first_look_seconds);
        // A time limit within the first look is the user's: it is searched whole.
        // And when every stencil was tried, more time could find nothing more:
        // the verdict says so itself.
        const bool may_give_up = options_.give_up_when_nothing_reads &&
                                 result.stop_reason != StopReason::kExhausted &&
                                 (options_.seconds <= 0 || options_.seconds > first_look_end);
        if (may_give_up && ReadsAsNothing() && !TooFewLetters() && Spent() < first_look_end) {
            SearchOn(first_look_end - Spent());
        }
        if (stop_.stop_requested()) {
            best_.result->stop_reason = StopReason::kCancelled;
        } else if (may_give_up && ReadsAsNothing()) {
            best_.result->stop_reason = StopReason::kUnreadable;
        } else if (best_.result->confidence < kConvincingConfidence &&
                   !(TooShortToBeSure(*best_.result) && best_.result->missing_cribs.empty()) &&
                   (options_.seconds <= 0 || Spent() < options_.seconds)) {
            SearchOn(0);
        }
    }

    std::u16string_view cryptogram_;
    const std::vector<LanguageModel>& models_;
    const SolveOptions& options_;
    std::stop_token stop_;
    const ProgressCallback& progress_;
    Clock::time_point start_ = Clock::now();
    SolveOutcome best_;
    const LanguageModel* best_model_ = nullptr;
    std::size_t looked_ = 0;
};

}  // namespace

SolveOutcome SolveInLanguages(std::u16string_view cryptogram,
                              const std::vector<LanguageModel>& models, const SolveOptions& options,
                              std::stop_token stop, const ProgressCallback& progress) {
    return LanguageTrial(cryptogram, models, options, std::move(stop), progress).Run();
}

}  // namespace zilmarin::analysis
