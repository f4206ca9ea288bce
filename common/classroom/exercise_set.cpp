#include "common/classroom/exercise_set.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "common/classroom/sentences.h"
#include "grille/blocks.h"
#include "grille/letters.h"
#include "grille/random_source.h"

namespace zilmarin::classroom {

namespace {
// ShortestUniqueMessage of the solver's Russian and English models at N = 2
// to 8 (over a uniform choice of symbols); a test holds these to the models
// themselves. A break exercise also tells a known word, which settles far more
// of the key than the longer count of a message read alone demands; and a
// set's code deals the same sentences as long as these stay.
constexpr std::array<std::size_t, 7> kRussianBreakable{3, 6, 11, 18, 26, 35, 46};
constexpr std::array<std::size_t, 7> kEnglishBreakable{3, 7, 13, 20, 29, 40, 52};

// SplitMix64's finaliser: nearby inputs give unrelated seeds.
std::uint64_t Mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

// What a set's draws depend on; `student` 0 for the deal of its sentences.
std::uint64_t SeedOf(const ExerciseCode& code, int student) {
    std::uint64_t key = code.seed;
    key = key * 4 + static_cast<std::uint64_t>(code.kind);
    key = key * 16 + static_cast<std::uint64_t>(code.size);
    key = key * 4 + static_cast<std::uint64_t>(code.sentences);
    key = key * 64 + static_cast<std::uint64_t>(student);
    return Mixed(key);
}

bool IsWordLetter(char16_t unit) {
    // Letters of the alphabets the program fills and reads: Latin and Cyrillic,
    // and the hyphen inside a word.
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
           (unit >= 0x0400 && unit <= 0x04FF) || unit == u'-';
}

// The sentence's longest word, the first of the longest: what a break
// exercise tells of its message.
std::u16string KnownWord(std::u16string_view sentence) {
    std::u16string_view best;
    std::size_t at = 0;
    while (at < sentence.size()) {
        while (at < sentence.size() && !IsWordLetter(sentence[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < sentence.size() && IsWordLetter(sentence[at])) {
            ++at;
        }
        if (at - start > best.size()) {
            best = sentence.substr(start, at - start);
        }
    }
    return std::u16string(best);
}

struct Deal {
    std::vector<std::u16string> sentences;  // those that may be dealt, shuffled
};

std::variant<Deal, SetProblem> DealOf(const ExerciseCode& code,
                                      std::span<const std::u16string> own) {
    const std::size_t limit = BlockLength(code.size);
    const bool english = IsEnglish(code.sentences);
    const std::size_t breakable = ShortestBreakableMessage(english, code.size);
    const bool must_break = code.kind == ExerciseKind::kBreak;
    Deal deal;
    if (IsTeachers(code.sentences)) {
        if (own.empty()) {
            return SetProblem{.kind = SetProblem::Kind::kNoSentences};
        }
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (own[i].size() > limit) {
                return SetProblem{
                    SetProblem::Kind::kTooLong, i + 1, own[i], own[i].size(), limit, code.size};
            }
            if (must_break && own[i].size() < breakable) {
                return SetProblem{SetProblem::Kind::kTooShort,
                                  i + 1,
                                  own[i],
                                  own[i].size(),
                                  breakable,
                                  code.size};
            }
        }
        deal.sentences.assign(own.begin(), own.end());
    } else {
        for (const std::u16string& sentence : BuiltInSentences(english)) {
            if (sentence.size() <= limit && (!must_break || sentence.size() >= breakable)) {
                deal.sentences.push_back(sentence);
            }
        }
        if (deal.sentences.empty()) {
            return must_break ? SetProblem{.kind = SetProblem::Kind::kNoneLongEnough,
                                           .limit = breakable,
                                           .size = code.size}
                              : SetProblem{.kind = SetProblem::Kind::kNoneFits,
                                           .limit = limit,
                                           .size = code.size};
        }
    }
    // Dealt in a shuffled order, one after another: neighbours never share a
    // sentence while there are two or more.
    const auto random = MakeRandomSource(SeedOf(code, 0));
    for (std::size_t i = deal.sentences.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random->Uniform(static_cast<int>(i)));
        std::swap(deal.sentences[i - 1], deal.sentences[j]);
    }
    return deal;
}

std::optional<SetProblem> CheckRanges(const ExerciseCode& code) {
    if (code.size < kMinSize || code.size > kMaxSize) {
        return SetProblem{.kind = SetProblem::Kind::kSize, .size = code.size};
    }
    if (code.seed > kMaxSeed) {
        return SetProblem{.kind = SetProblem::Kind::kSeed};
    }
    if (code.student < 1 || code.student > kMaxStudents) {
        return SetProblem{.kind = SetProblem::Kind::kCount};
    }
    return std::nullopt;
}

Exercise ExerciseOf(const ExerciseCode& code, const Deal& deal) {
    Exercise exercise;
    exercise.code = code;
    exercise.sentence =
        deal.sentences[static_cast<std::size_t>(code.student - 1) % deal.sentences.size()];
    const auto random = MakeRandomSource(SeedOf(code, code.student));
    exercise.stencil = RandomStencil(code.size, *random);
    exercise.prepared = PrepareText(exercise.sentence, code.size, *random);
    exercise.cryptogram = EncryptBlocks(exercise.stencil, exercise.prepared);
    if (code.kind == ExerciseKind::kBreak) {
        exercise.known_word = KnownWord(exercise.sentence);
    }
    return exercise;
}
}  // namespace

const std::u16string& Exercise::Answer() const {
    return code.kind == ExerciseKind::kEncrypt ? cryptogram : sentence;
}

std::size_t ShortestBreakableMessage(bool english, int size) {
    const auto& table = english ? kEnglishBreakable : kRussianBreakable;
    return table.at(static_cast<std::size_t>(std::clamp(size, kMinSize, kMaxSize) - kMinSize));
}

std::variant<std::vector<Exercise>, SetProblem> MakeSet(const SetRequest& request) {
    ExerciseCode code{request.kind, request.size, 1, request.source, request.seed};
    if (const auto problem = CheckRanges(code)) {
        return *problem;
    }
    if (request.count < 1 || request.count > kMaxStudents) {
        return SetProblem{.kind = SetProblem::Kind::kCount};
    }
    auto deal = DealOf(code, request.own_sentences);
    if (const auto* problem = std::get_if<SetProblem>(&deal)) {
        return *problem;
    }
    std::vector<Exercise> set;
    set.reserve(static_cast<std::size_t>(request.count));
    for (int student = 1; student <= request.count; ++student) {
        code.student = student;
        set.push_back(ExerciseOf(code, std::get<Deal>(deal)));
    }
    return set;
}

bool IsInSet(const ExerciseCode& code, const SetRequest& set) {
    return code.kind == set.kind && code.size == set.size && code.sentences == set.source &&
           code.seed == set.seed && code.student >= 1 && code.student <= set.count;
}

std::variant<Exercise, SetProblem> MakeExercise(const ExerciseCode& code,
                                                std::span<const std::u16string> own_sentences) {
    if (const auto problem = CheckRanges(code)) {
        return *problem;
    }
    auto deal = DealOf(code, own_sentences);
    if (const auto* problem = std::get_if<SetProblem>(&deal)) {
        return *problem;
    }
    return ExerciseOf(code, std::get<Deal>(deal));
}

}  // namespace zilmarin::classroom
