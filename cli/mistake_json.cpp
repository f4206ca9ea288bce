#include "cli/mistake_json.h"

#include <limits>

namespace zilmarin::cli {

namespace {

std::u16string KindName(analysis::WritingMistake::Kind kind) {
    using Kind = analysis::WritingMistake::Kind;
    switch (kind) {
        case Kind::kLetterMissing:
            return u"letter-missing";
        case Kind::kLetterExtra:
            return u"letter-extra";
        case Kind::kPassesOutOfOrder:
            return u"passes-out-of-order";
        case Kind::kPassInPreviousOrder:
            return u"pass-in-previous-order";
        case Kind::kRowTwice:
            return u"row-twice";
        case Kind::kRowLeftOut:
            return u"row-left-out";
        case Kind::kNeighboursSwapped:
            return u"neighbours-swapped";
    }
    return u"";
}

}  // namespace

JsonObject MistakeJson(const analysis::WritingMistake& mistake) {
    using Kind = analysis::WritingMistake::Kind;
    JsonObject json;
    json.Text("kind", KindName(mistake.kind))
        .Number("block", mistake.block)
        .Number("place", static_cast<long long>(mistake.place));
    if (mistake.kind == Kind::kLetterExtra) {
        json.Text("letter", mistake.letter);
    } else if (mistake.kind == Kind::kLetterMissing) {
        // Nobody knows the character left out: the text shows it as "?".
        json.Decimal("letter", std::numeric_limits<double>::quiet_NaN());
    }
    return json;
}

}  // namespace zilmarin::cli
