#include "common/letter_mistake_lines.h"

#include "grille/convention.h"

namespace zilmarin {

namespace {

long long Count(std::size_t value) {
    return static_cast<long long>(value);
}

}  // namespace

void AppendMistakeLines(const analysis::SolveResult& result, std::vector<PhraseLine>& lines) {
    using Kind = analysis::WritingMistake::Kind;
    const analysis::WritingMistake& mistake = *result.mistake;
    if (mistake.kind == Kind::kLetterMissing) {
        // The mark stands before the place-th character: after the characters before it.
        lines.push_back(mistake.place == 0
                            ? PhraseLine{Phrase::kLetterMissingFirst, {}}
                            : PhraseLine{Phrase::kLetterMissing, {Count(mistake.place)}});
    } else if (mistake.kind == Kind::kLetterExtra) {
        lines.push_back({Phrase::kLetterExtra, {Count(mistake.place + 1), Quote{mistake.letter}}});
    } else {
        return;
    }
    if (result.blocks > 1) {
        const std::size_t block = BlockLength(result.convention);
        const std::size_t in_block =
            mistake.place - static_cast<std::size_t>(mistake.block) * block;
        lines.push_back({Phrase::kMistakeBlock,
                         {static_cast<long long>(mistake.block + 1),
                          static_cast<long long>(result.blocks), Count(in_block + 1)}});
    }
}

PhraseLine LengthRefusalLine(const analysis::SolveRefusal& refusal) {
    const bool window = refusal.grilles == analysis::GrilleChoice::kWindowOnly;
    const bool over = refusal.length > refusal.nearest_length;
    const std::size_t distance =
        over ? refusal.length - refusal.nearest_length : refusal.nearest_length - refusal.length;
    const Phrase phrase =
        over ? (window ? Phrase::kRefuseLengthWindowOver : Phrase::kRefuseLengthOver)
             : (window ? Phrase::kRefuseLengthWindow : Phrase::kRefuseLength);
    return {phrase, {Count(refusal.length), Count(refusal.nearest_length), Count(distance)}};
}

}  // namespace zilmarin
