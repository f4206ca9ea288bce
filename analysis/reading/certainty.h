#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"

namespace zilmarin::analysis {

// Which of a stencil's four quarter turns reads the chunks in the right cyclic
// order. The search scores the passes as a ring, the same for all four; here
// the real text is scored, with its true boundaries between chunks and blocks.
struct OrderChoice {
    int rotation = 0;        // quarter turns added to the found stencil
    std::u16string text;     // the cryptogram read through it
    std::int64_t score = 0;  // model units over the text
    double margin = 0;       // nats by which it beats the next best order
    // Where the message begins and how long it is: the text but its fill (the
    // whole text without padding), the fill before it when it comes first.
    std::size_t message_start = 0;
    std::size_t message_length = 0;
};

// An order that wins by less than this many nats (a likelihood ratio of 20 to
// 1) is reported as a close call.
inline constexpr double kCloseOrderMargin = 3.0;
// Letters only, without word spaces, the four parts of a text join with less
// to tell their order: of 96 such blocks at N = 5 to 10, 15 came back in
// another order with margins up to 5.8 nats (and 31 in their own order below
// 6). Under 6 nats the order is reported as unsure.
inline constexpr double kCloseOrderMarginLettersOnly = 6.0;

// Whether an order chosen by `margin` nats is a close call, for texts written
// as `writing`.
bool IsCloseOrder(double margin, Writing writing);

// With a padding, the last block is read as a message followed by its fill,
// the boundary where they score best.
// With allowed turns (what is known of the stencil), only the orders that keep
// them are considered.
OrderChoice ChooseOrder(const LanguageModel& model, int size, std::span<const std::uint8_t> turns,
                        std::u16string_view cryptogram, const PaddingModel* padding = nullptr,
                        std::span<const std::uint8_t> allowed_turns = {});

// The best of the four readings of a stencil, each quarter turn's text given
// by `read` (nothing for a turn that may not be taken): what ChooseOrder does,
// for a grille of any convention.
// `fill_first`: the text is a backwards message read back, its fill before it.
OrderChoice ChooseReading(const LanguageModel& model, std::u16string_view cryptogram,
                          const PaddingModel* padding, std::size_t block_length,
                          const std::function<std::optional<std::u16string>(int)>& read,
                          bool fill_first = false);

// Whether the turns, turned `rotation` more, keep what is known of the stencil.
bool KeepsKnownTurns(std::span<const std::uint8_t> turns, int rotation,
                     std::span<const std::uint8_t> allowed_turns);

// Where the message of a text whose fill comes first begins: in its first block.
std::size_t MessageStart(const LanguageModel& model, const PaddingModel& padding,
                         std::u16string_view text, std::size_t block_length,
                         const LetterCaseModel* letter_case = nullptr);

// The shortest message that a stencil of size N can be told from by reading
// it (the unicity distance): the stencil is one of 4^(N²) read in four turns,
// 2(N² − 1) bits, and each character of the language tells its redundancy, the
// bits by which the model's own entropy falls short of a uniform choice of its
// symbols. Below it, other stencils read as well as the right one.
std::size_t ShortestUniqueMessage(const LanguageModel& model, int size);

// The same count for a stencil found in a cryptogram: the key's bits it leaves
// open, over what a transposition leaves the language to tell. A grille keeps
// every letter of its text, so every reading has the letters' own frequencies,
// and what tells the right one from another is only the bits by which the
// model's entropy falls short of theirs (the unigram entropy): for Russian a
// good deal less than the redundancy over a uniform choice. Of 76 everyday
// Russian sentences amid this program's fill at N = 6, those of 33 characters
// or fewer were misread 24 times in 30, those of 34 to 37 10 times in 26, the
// 20 longer ones never; this count gives 33, the uniform one 26.
std::size_t ShortestUniqueMessageFor(const LanguageModel& model, double open_key_bits);

// The share of the text's letters that are of the language's own script: a text
// the model reads must be written in it.
double OwnScriptShare(Language language, std::u16string_view text);

// How sure the solver is of a result, from 0 to 1: how close the text's score
// per character comes to the language's, measured from shuffled text of the
// same letters (below half-way counts nothing, above 85 % counts fully), times
// how many independent restarts reached the same stencil (one: 3/4, two:
// 15/16, ...; an exhaustive search counts as certain).
double Confidence(const LanguageModel& model, double score_per_character, int agreeing_restarts,
                  bool exhaustive);

// The share of the text's characters that are letters (of either script): what
// tells one reading of a transposition from another is the order of its
// letters, and a text of none (NUL bytes, digits, marks) says nothing of its
// stencil.
double LetterShare(std::u16string_view text);
// Letters from a half of the text count fully; a quarter or less, not at all.
inline constexpr double kLettersEnough = 0.5;
inline constexpr double kLettersTooFew = 0.25;

// The closeness to the language (0 for shuffled letters, 1 for the language's
// mean, as in Confidence) of the text's worst-reading piece: pieces of
// kReadingPiece characters, the rest joined to the last; a text shorter than
// two pieces is one piece.
inline constexpr std::size_t kReadingPiece = 50;
double WorstPieceCloseness(const LanguageModel& model, std::u16string_view text);

// The general rule of how sure a reading of `text` (the part of the result
// that is rated) is: Confidence, times how much of the text is of the model's
// own script and how much of it is letters at all, and never more than its
// worst piece allows: a text of which a part reads as no language is not sure
// because the rest reads well.
double ReadingConfidence(const LanguageModel& model, std::u16string_view text,
                         double score_per_character, int agreeing_restarts, bool exhaustive);

}  // namespace zilmarin::analysis
