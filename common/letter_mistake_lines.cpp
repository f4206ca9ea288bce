/*
 * Turns a letter left out or written extra into lines of phrases with numbers, and a refused
 * length into one such line. AppendMistakeLines first adds the line for the place in the whole
 * text and then, when there are several blocks, a line for the place inside its block. The phrase
 * is chosen by case, since a gap at the very start has no character before it to count. An extra
 * letter's index is held from 0 and shown from 1, while a gap is shown as the number of characters
 * before it.
 */
#include "common/letter_mistake_lines.h"

#include "grille/convention.h"

namespace zilmarin {

namespace {

long long Count(std::size_t value) {
    return static_cast<long long>(value);
}

}  // namespace

namespace {

// The line of two letters left out: `first` and `second` characters stand before each.
PhraseLine TwoMissingLine(std::size_t first, std::size_t second) {
    // Equal counts mean that nothing stands between the two gaps, so the letters were left out
    // side by side: 5 and 5 give one number, 5 and 9 give both.
    if (first == second) {
        return first == 0 ? PhraseLine{Phrase::kLettersMissingFirstTwo, {}}
                          : PhraseLine{Phrase::kLettersMissingTogether, {Count(first)}};
    }
    return first == 0 ? PhraseLine{Phrase::kLettersMissingFirstAnd, {Count(second)}}
                      : PhraseLine{Phrase::kLettersMissing, {Count(first), Count(second)}};
}

PhraseLine LetterLine(const analysis::WritingMistake& mistake) {
    const bool missing = mistake.kind == analysis::WritingMistake::Kind::kLetterMissing;
    if (mistake.second_place) {
        return missing
                   ? TwoMissingLine(mistake.place, *mistake.second_place)
                   : PhraseLine{Phrase::kLettersExtra,
                                {Count(mistake.place + 1), Quote{mistake.letter},
                                 Count(*mistake.second_place + 1), Quote{mistake.second_letter}}};
    }
    if (missing) {
        // The mark stands before the place-th character: after the characters before it.
        return mistake.place == 0 ? PhraseLine{Phrase::kLetterMissingFirst, {}}
                                  : PhraseLine{Phrase::kLetterMissing, {Count(mistake.place)}};
    }
    return {Phrase::kLetterExtra, {Count(mistake.place + 1), Quote{mistake.letter}}};
}

}  // namespace

void AppendMistakeLines(const analysis::SolveResult& result, std::vector<PhraseLine>& lines) {
    using Kind = analysis::WritingMistake::Kind;
    // Dereferenced without a test: the caller must have a mistake in the result.
    const analysis::WritingMistake& mistake = *result.mistake;
    if (mistake.kind != Kind::kLetterMissing && mistake.kind != Kind::kLetterExtra) {
        return;
    }
    lines.push_back(LetterLine(mistake));
    if (result.blocks > 1) {
        const std::size_t block = BlockLength(result.convention);
        // With blocks of 36, place 40 in block 1 gives 40 - 36 + 1 = 5. The subtraction is
        // unsigned, so the place must not lie before the start of its block.
        const long long in_block =
            Count(mistake.place - static_cast<std::size_t>(mistake.block) * block + 1);
        const long long blocks = result.blocks;
        if (!mistake.second_place) {
            lines.push_back({Phrase::kMistakeBlock, {mistake.block + 1LL, blocks, in_block}});
        } else if (mistake.second_block == mistake.block) {
            lines.push_back(
                {Phrase::kMistakeBlockTwoPlaces,
                 {mistake.block + 1LL, blocks, in_block, Count(mistake.second_in_block + 1)}});
        } else {
            lines.push_back({Phrase::kMistakeBlocksTwo,
                             {mistake.block + 1LL, mistake.second_block + 1LL, blocks, in_block,
                              Count(mistake.second_in_block + 1)}});
        }
    }
}

PhraseLine LengthRefusalLine(const analysis::SolveRefusal& refusal) {
    const bool window = refusal.grilles == analysis::GrilleChoice::kWindowOnly;
    const bool over = refusal.length > refusal.nearest_length;
    // The lengths are unsigned, so the smaller is taken from the larger: 38 against 36 and 34
    // against 36 both give 2.
    const std::size_t distance =
        over ? refusal.length - refusal.nearest_length : refusal.nearest_length - refusal.length;
    const Phrase phrase =
        over ? (window ? Phrase::kRefuseLengthWindowOver : Phrase::kRefuseLengthOver)
             : (window ? Phrase::kRefuseLengthWindow : Phrase::kRefuseLength);
    return {phrase, {Count(refusal.length), Count(refusal.nearest_length), Count(distance)}};
}

}  // namespace zilmarin
