#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/search/solver.h"

namespace zilmarin::analysis {

// How every front end solves a cryptogram: which languages it tries and in what
// order, what a missing model means, when a second language is worth its time,
// and the defaults a user gets unless told otherwise.

// Below this confidence a text probably reads wrong: the next language is tried,
// and the front ends warn.
inline constexpr double kConvincingConfidence = 0.5;

// The models to try, likeliest language first.
struct LanguagePlan {
    std::vector<LanguageModel> models;
    // Set when the solve cannot start: the model of the asked or the likeliest
    // language is missing or damaged, and why.
    std::optional<ModelError> missing_model;
    // Later guesses left out because their models are missing.
    std::vector<Language> skipped;
    // How the cryptogram's characters show its text was written: the models
    // are of that writing where there is one.
    Writing writing = Writing::kProse;
};

// A text whose score lies below this share of the way from shuffled letters to
// the language (ShareOfLanguage) reads as no language: random letters, after
// the search has fitted a stencil to them, come to about a fifth of the way,
// a real text read through a wrong stencil to a half, since it keeps the
// language's letters.
inline constexpr double kUnreadableShare = 0.3;
// ... and what is read as its message below this: twenty characters of random
// letters can be fitted to read seven tenths of the way like the language; a
// short message found amid this program's fill reads nine tenths or more.
inline constexpr double kUnreadableMessageShare = 0.8;

// How long the search looks at a cryptogram of blocks of N before it may call
// it unreadable: `shortest` seconds, more for larger blocks (N²/5).
double FirstLookSeconds(int size, double shortest = kFirstLookSeconds);

// Where a text's score lies between the model's shuffled letters (0) and text
// of its language (1), as its calibration measured them.
double ShareOfLanguage(const LanguageModel& model, std::u16string_view text);

// Whether a language not yet looked at may read a message found convincingly
// in another (whose model reads it `reading` of the way to its language) better
// still: a German message of technical words can read convincingly as French.
bool MayReadBetter(const LanguageModel& model, std::u16string_view message, double reading);

// ... or whose dictionary knows clearly more of the message's words than the
// dictionary of the language it was read in: «Le pain est encore chaud» reads
// convincingly as English, whose dictionary lacks «chaud».
inline constexpr double kMoreWordsKnown = 0.2;
bool KnowsMoreOfItsWords(const LanguageModel& model, const LanguageModel& read_in,
                         std::u16string_view message);

// Given a language, only that one; else the languages of the script with more
// letters (the Latin ones in the order their letters suggest: a language its
// accented letters mark, then by the likelihood of the letters one by one),
// and those of the other script too when it is well represented (later
// guesses, tried only if the first reads poorly). A letters-only cryptogram
// gets the letters-only models, or the prose model of a language that has
// none. The first language's model must be there; a later one is left out
// when missing.
LanguagePlan PlanLanguages(std::u16string_view cryptogram, std::optional<Language> asked);

// Solves in each language of the plan in turn, within one time limit counted from
// the start, until a text reads convincingly or the time runs out; the most
// confident result wins. Progress reports the seconds since the start.
SolveOutcome SolveInLanguages(std::u16string_view cryptogram,
                              const std::vector<LanguageModel>& models, const SolveOptions& options,
                              std::stop_token stop = {}, const ProgressCallback& progress = {});

}  // namespace zilmarin::analysis
