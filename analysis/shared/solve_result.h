#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"
#include "analysis/language/padding_kind.h"
#include "analysis/shared/writing_mistake.h"
#include "grille/convention.h"
#include "grille/stencil.h"

// What a solve finds: the stencil, its text read, and how sure it is.
namespace zilmarin::analysis {

// A result this sure ends the trial of further sizes and conventions.
inline constexpr double kConvincing = 0.5;

enum class StopReason {
    kExhausted,     // every stencil was scored
    kConfirmed,     // enough restarts agreed on the best stencil
    kHeld,          // the best score held through `patience` restarts
    kRestartLimit,  // `max_restarts` restarts were run
    kTimeLimit,
    kCancelled,
    kUnreadable,  // after the first look nothing read as any language
};

// Another stencil whose text reads about as well as the answer's.
struct Alternative {
    GrilleConvention convention;
    std::u16string key;  // "0"/"1", row by row
    std::u16string text;
    std::size_t message_length = 0;
    double behind = 0;              // nats by which its text reads less likely than the answer's
    std::size_t message_start = 0;  // as SolveResult's
};

struct SolveResult {
    GrilleConvention convention;  // how the cryptogram was read
    int size = 0;                 // N of an even side; 0 for an odd one
    int blocks = 0;
    Language language = Language::kRussian;
    Stencil stencil;     // of an even side; empty for an odd one, whose key says it
    std::u16string key;  // "0"/"1", row by row, of the convention's side
    std::u16string text;
    // The text is read as a message and its fill, padded this way; the message
    // is the message_length code units from message_start: from the start, or,
    // for a backwards message read back, after its fill. No padding for a long
    // cryptogram, whose last block the search does not read.
    std::optional<PaddingKind> padding;
    std::size_t message_start = 0;
    std::size_t message_length = 0;
    // The shortest message a stencil of this size can be told from by reading
    // it in this cryptogram (ShortestUniqueMessageUnder): a message below it
    // may have other answers.
    std::size_t shortest_unique_message = 0;
    double score_per_character = 0;  // nats, over the message in the chosen order
    // Nats per character over the whole text, the fill at its padding's draws:
    // what readings of different sizes are compared by.
    double whole_score_per_character = 0;
    // 0 to 1: how well the text reads and how many restarts agree on it (see
    // Confidence), shared with the alternatives that read about as well.
    double confidence = 0;
    // Known words (and a known start) that the text lacks: it is then not the
    // message they were known of, and has no confidence.
    std::vector<std::u16string> missing_cribs;
    double order_margin = 0;   // nats by which the chosen chunk order won
    bool order_close = false;  // IsCloseOrder(order_margin, the model's writing)
    // Other stencils whose messages read within kAlternativeMargin nats of this
    // one, the closest first: the answer is then not unique.
    std::vector<Alternative> alternatives;
    // A mistake in writing the cryptogram that the text was read around;
    // nothing for a cryptogram read as written.
    std::optional<WritingMistake> mistake;
    // When the text reads in some of the stencil's positions and not in
    // others: whether each position (0 to 3) reads. Such a text is never
    // called probably right.
    std::optional<std::array<bool, 4>> positions_reading;
    int restarts = 0;
    int agreeing_restarts = 0;
    StopReason stop_reason = StopReason::kExhausted;
    double seconds = 0;
};

// The message of a result's text, without its fill.
inline std::u16string_view MessageOf(const SolveResult& result) {
    return std::u16string_view(result.text).substr(result.message_start, result.message_length);
}
inline std::u16string_view MessageOf(const Alternative& alternative) {
    return std::u16string_view(alternative.text)
        .substr(alternative.message_start, alternative.message_length);
}
// Whether the text holds fill beside its message.
inline bool HasFill(const SolveResult& result) {
    return result.message_length < result.text.size();
}

// A message amid its fill too short for its stencil to be told from others:
// Solve never calls it sure, and no longer search would.
inline bool TooShortToBeSure(const SolveResult& result) {
    return result.padding && result.message_length < result.shortest_unique_message;
}

}  // namespace zilmarin::analysis
