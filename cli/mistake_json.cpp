/*
 * Turns a mistake found by the analysis into a JSON object that has the same keys whatever the
 * kind. Indices counted from 0 gain one on the way out, and one that is absent or has no meaning
 * for the kind goes out as a NaN decimal, the object's way to null. MistakeJson fills the object
 * in a fixed order and asks the two helpers about the kind.
 */
#include "cli/mistake_json.h"

#include <limits>
#include <vector>

namespace zilmarin::cli {

namespace {

using Kind = analysis::WritingMistake::Kind;

// Scripts compare these words, so they stay untranslated and should not be reworded.
std::u16string KindName(Kind kind) {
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

// The two kinds about the order of passes concern a whole pass, so their place is not to be shown.
bool NamesAPlace(Kind kind) {
    return kind == Kind::kLetterMissing || kind == Kind::kLetterExtra ||
           kind == Kind::kNeighboursSwapped || kind == Kind::kRowTwice || kind == Kind::kRowLeftOut;
}

}  // namespace

std::optional<JsonObject> MistakeJson(const std::optional<analysis::WritingMistake>& mistake) {
    if (!mistake) {
        return std::nullopt;
    }
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Index 0 becomes 1, and -1 becomes null instead of a misleading 0.
    const auto from_one = [&](JsonObject& json, std::string_view name, long long value) {
        value < 0 ? json.Decimal(name, none) : json.Number(name, value + 1);
    };
    JsonObject json;
    json.Text("kind", KindName(mistake->kind));
    from_one(json, "block", mistake->block);
    from_one(json, "place",
             NamesAPlace(mistake->kind) ? static_cast<long long>(mistake->place) : -1);
    // The letter is known only when one too many was written.
    if (mistake->kind == Kind::kLetterExtra) {
        json.Text("letter", mistake->letter);
    } else {
        // Nobody knows a character left out: the text shows it as "?".
        json.Decimal("letter", none);
    }
    from_one(json, "pass", mistake->pass);
    from_one(json, "row", mistake->row);
    std::vector<long long> positions;
    for (const int position : mistake->positions) {
        positions.push_back(position + 1);
    }
    std::vector<long long> cells;
    for (const std::size_t cell : mistake->cells) {
        cells.push_back(static_cast<long long>(cell) + 1);
    }
    // Both lists are written even when empty, so the keys are there for each kind.
    json.Numbers("positions", positions).Numbers("cells", cells);
    // A second letter left out or written twice, after the first.
    const bool second = mistake->second_place.has_value();
    // Without a second place the second block is not read either, and both become null.
    from_one(json, "second_block", second ? mistake->second_block : -1);
    from_one(json, "second_place", second ? static_cast<long long>(*mistake->second_place) : -1);
    if (second && mistake->kind == Kind::kLetterExtra) {
        json.Text("second_letter", mistake->second_letter);
    } else {
        json.Decimal("second_letter", none);
    }
    return json;
}

}  // namespace zilmarin::cli
