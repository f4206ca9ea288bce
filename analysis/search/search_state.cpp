#include "analysis/search/search_state.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace zilmarin::analysis {

StencilSearchState::StencilSearchState(const LanguageModel& model, int size,
                                       std::span<const SymbolClass> cryptogram_classes,
                                       std::span<const std::int16_t> table)
    : StencilSearchState(model, GrilleConvention{.side = 2 * size}, cryptogram_classes, table) {}

StencilSearchState::StencilSearchState(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::span<const SymbolClass> cryptogram_classes,
                                       std::span<const std::int16_t> table)
    : convention_(convention),
      language_(model.language()),
      orbits_(OrbitCount(convention.side)),
      cells_(static_cast<int>(BlockLength(convention))),
      blocks_(static_cast<int>(cryptogram_classes.size() / BlockLength(convention))),
      class_count_(static_cast<std::size_t>(model.class_count())),
      table_(table.empty() ? model.table().data() : table.data()),
      classes_(cryptogram_classes.begin(), cryptogram_classes.end()),
      orbit_cells_(static_cast<std::size_t>(4 * orbits_)),
      cell_of_place_(static_cast<std::size_t>(4 * cells_)),
      bits_(static_cast<std::size_t>((4 * cells_ + 63) / 64)),
      turns_(static_cast<std::size_t>(orbits_)) {
    if (convention.side < kMinGrilleSide || convention.side > kMaxGrilleSide || blocks_ < 1 ||
        cryptogram_classes.size() % static_cast<std::size_t>(cells_)) {
        throw std::invalid_argument("cryptogram is not a whole number of blocks");
    }
    const int side = convention.side;
    // An empty centre has no place in the cryptogram: the cells after it move up.
    const int centre = HasCentre(side) ? (side / 2) * side + side / 2 : side * side;
    const bool skip_centre = HasCentre(side) && convention.centre == CentreCell::kEmpty;
    for (int orbit = 0; orbit < orbits_; ++orbit) {
        const auto cells = Orbit(side, orbit, convention.turn);
        for (int turn = 0; turn < 4; ++turn) {
            const CellPosition cell = cells[static_cast<std::size_t>(turn)];
            const int index = cell.row * side + cell.column;
            orbit_cells_[static_cast<std::size_t>(4 * orbit + turn)] =
                skip_centre && index > centre ? index - 1 : index;
        }
    }
    for (int place = 0; place < 4 * cells_; ++place) {
        const int cell = place % cells_;
        cell_of_place_[static_cast<std::size_t>(place)] =
            static_cast<std::uint16_t>(convention.backwards ? cells_ - 1 - cell : cell);
    }
    SetTurns(turns_);
}

void StencilSearchState::SetTurns(std::span<const std::uint8_t> turns) {
    std::vector<std::uint8_t> copy(turns.begin(), turns.end());
    turns_ = std::move(copy);
    std::fill(bits_.begin(), bits_.end(), 0);
    for (int orbit = 0; orbit < orbit_count(); ++orbit) {
        for (int pass = 0; pass < 4; ++pass) {
            Set(PlaceOf(pass, orbit, turns_[static_cast<std::size_t>(orbit)]));
        }
    }
    score_ = RecomputeScore();
    last_move_ = {};
}

int StencilSearchState::Previous(int place) const {
    const int word_count = static_cast<int>(bits_.size());
    int word = place >> 6;
    std::uint64_t bits =
        bits_[static_cast<std::size_t>(word)] & ((std::uint64_t{1} << (place & 63)) - 1);
    while (bits == 0) {
        word = word == 0 ? word_count - 1 : word - 1;
        bits = bits_[static_cast<std::size_t>(word)];
    }
    return word * 64 + 63 - std::countl_zero(bits);
}

int StencilSearchState::Next(int place) const {
    const int word_count = static_cast<int>(bits_.size());
    int word = place >> 6;
    const int bit = place & 63;
    std::uint64_t bits =
        bit == 63 ? 0 : bits_[static_cast<std::size_t>(word)] & (~std::uint64_t{0} << (bit + 1));
    while (bits == 0) {
        word = word + 1 == word_count ? 0 : word + 1;
        bits = bits_[static_cast<std::size_t>(word)];
    }
    return word * 64 + std::countr_zero(bits);
}

std::int64_t StencilSearchState::Window(int a, int b, int c, int d) const {
    const std::size_t ca = cell_of_place_[static_cast<std::size_t>(a)];
    const std::size_t cb = cell_of_place_[static_cast<std::size_t>(b)];
    const std::size_t cc = cell_of_place_[static_cast<std::size_t>(c)];
    const std::size_t cd = cell_of_place_[static_cast<std::size_t>(d)];
    const std::size_t n = class_count_;
    std::int64_t sum = 0;
    const SymbolClass* block = classes_.data();
    const int full_blocks = in_fill_.empty() ? blocks_ : blocks_ - 1;
    for (int i = 0; i < full_blocks; ++i, block += cells_) {
        sum += table_[((block[ca] * n + block[cb]) * n + block[cc]) * n + block[cd]];
    }
    if (full_blocks < blocks_) {
        if (in_fill_[static_cast<std::size_t>(d)] != 0) {
            sum += fill_units_[cd];
        } else {
            sum += table_[((block[ca] * n + block[cb]) * n + block[cc]) * n + block[cd]];
            if (letter_case_) {
                sum += CaseUnits(b, c, d);
            }
        }
    }
    return sum;
}

std::int64_t StencilSearchState::CaseUnits(int b, int c, int d) const {
    const std::uint8_t current = case_cells_[cell_of_place_[static_cast<std::size_t>(d)]];
    if (StartsMessage(c, d)) {
        return letter_case_->StartUnits(current);
    }
    return letter_case_->Units(case_cells_[cell_of_place_[static_cast<std::size_t>(b)]],
                               case_cells_[cell_of_place_[static_cast<std::size_t>(c)]], current);
}

void StencilSearchState::RestrictTurns(std::vector<std::uint8_t> allowed_turns) {
    allowed_turns_ = std::move(allowed_turns);
}

void StencilSearchState::UsePadding(const PaddingModel& padding) {
    const SymbolClass* last = classes_.data() + static_cast<std::ptrdiff_t>(blocks_ - 1) * cells_;
    fill_units_.clear();
    for (int cell = 0; cell < cells_; ++cell) {
        fill_units_.push_back(padding.UnitsOf(last[cell]));
    }
    letter_case_.reset();
    case_cells_.clear();
    in_fill_.assign(static_cast<std::size_t>(4 * cells_), 0);
    message_start_place_ = 0;
    score_ = RecomputeScore();
    ChooseBoundary();
}

void StencilSearchState::UsePadding(const PaddingModel& padding, std::u16string_view cryptogram,
                                    const std::optional<LetterCaseModel>& letter_case) {
    UsePadding(padding);
    const std::u16string_view last_block =
        cryptogram.substr(static_cast<std::size_t>(blocks_ - 1) * static_cast<std::size_t>(cells_),
                          static_cast<std::size_t>(cells_));
    fill_units_.clear();
    for (const char16_t unit : last_block) {
        fill_units_.push_back(DrawUnits(padding, language_, unit));
    }
    // Where a message of several blocks begins is not in the last block's ring.
    if (letter_case && blocks_ == 1) {
        letter_case_ = letter_case;
        case_cells_ = LetterCaseModel::CellsOf(last_block);
    }
    message_start_place_ = 0;
    score_ = RecomputeScore();
    ChooseBoundary();
}

namespace {

// Where the message lies on the ring of a pass's characters, read as message
// rather than fill for the gains given.
struct MessageSpan {
    int pass = 0;
    int length = 0;
};

MessageSpan BestMessageSpan(const std::vector<std::int64_t>& gain,
                            const std::vector<std::int64_t>& start_gain, bool fill_first,
                            int shortest_message) {
    // The message starts at a pass (each pass holds length / 4 characters), or
    // ends at one when its fill comes first, and runs for the length whose
    // gains sum highest; the rest of the ring is fill.
    const auto length = static_cast<int>(gain.size());
    int best_pass = 0;
    int best_length = length;
    std::int64_t best_gain = std::numeric_limits<std::int64_t>::min();
    for (int pass = 0; pass < 4; ++pass) {
        const int edge = pass * length / 4;
        std::int64_t sum = 0;
        for (int m = 0; m <= length; ++m) {
            const auto first = static_cast<std::size_t>(
                ((fill_first ? edge - m : edge) % length + length) % length);
            // Reading forwards the first character is known before the others
            // are added; reading back from the message's end it changes with m.
            const std::int64_t gained = sum + (fill_first && m > 0 ? start_gain[first] : 0);
            if (m >= shortest_message &&
                (gained > best_gain || (gained == best_gain && m == length))) {
                best_gain = gained;
                best_pass = pass;
                best_length = m;
            }
            if (m < length) {
                const int i = fill_first ? edge - m - 1 : edge + m;
                const auto index = static_cast<std::size_t>((i % length + length) % length);
                sum += gain[index] + (!fill_first && m == 0 ? start_gain[index] : 0);
            }
        }
    }
    return {best_pass, best_length};
}

}  // namespace

void StencilSearchState::ChooseBoundary(int shortest_message) {
    if (in_fill_.empty()) {
        return;
    }
    std::vector<int> ring;
    ring.reserve(static_cast<std::size_t>(cells_));
    for (int place = 0; place < 4 * cells_; ++place) {
        if ((bits_[static_cast<std::size_t>(place >> 6)] >> (place & 63)) & 1) {
            ring.push_back(place);
        }
    }
    const auto length = static_cast<int>(ring.size());
    const SymbolClass* last = classes_.data() + static_cast<std::ptrdiff_t>(blocks_ - 1) * cells_;
    const std::size_t n = class_count_;
    // What each character gains by being read as message rather than fill.
    std::vector<std::int64_t> gain(static_cast<std::size_t>(length));
    // The case of the first character of a message is read as a message's start
    // rather than after the character before it.
    std::vector<std::int64_t> start_gain(static_cast<std::size_t>(length));
    const auto cell = [&](int i) {
        return cell_of_place_[static_cast<std::size_t>(
            ring[static_cast<std::size_t>((i % length + length) % length)])];
    };
    const auto symbol = [&](int i) { return last[cell(i)]; };
    for (int i = 0; i < length; ++i) {
        const std::int64_t language =
            table_[((symbol(i - 3) * n + symbol(i - 2)) * n + symbol(i - 1)) * n + symbol(i)];
        gain[static_cast<std::size_t>(i)] = language - fill_units_[cell(i)];
        if (letter_case_) {
            const std::int64_t after = letter_case_->Units(
                case_cells_[cell(i - 2)], case_cells_[cell(i - 1)], case_cells_[cell(i)]);
            gain[static_cast<std::size_t>(i)] += after;
            start_gain[static_cast<std::size_t>(i)] =
                letter_case_->StartUnits(case_cells_[cell(i)]) - after;
        }
    }
    const bool fill_first = convention_.backwards;
    const MessageSpan best = BestMessageSpan(gain, start_gain, fill_first, shortest_message);
    const int best_pass = best.pass;
    const int best_length = best.length;
    std::fill(in_fill_.begin(), in_fill_.end(), 0);
    const int places = 4 * cells_;
    const int edge = best_pass * length / 4;
    // Every place of the fill, holes or not, so that moves keep the boundary:
    // from its first character up to the message's pass start, round the
    // ring, or from its pass start up to the message's first character.
    int first_fill = 0;
    if (fill_first) {
        first_fill = best_pass * cells_;
        message_start_place_ =
            best_length == 0 || best_length == length
                ? first_fill
                : ring[static_cast<std::size_t>(((edge - best_length) % length + length) % length)];
    } else {
        first_fill = ring[static_cast<std::size_t>((edge + best_length) % length)];
        message_start_place_ = best_pass * cells_;
    }
    if (best_length < length) {
        int place = first_fill;
        do {
            in_fill_[static_cast<std::size_t>(place)] = 1;
            place = (place + 1) % places;
        } while (place != message_start_place_);
    }
    score_ = RecomputeScore();
    last_move_ = {};
}

std::int64_t StencilSearchState::Contribution(int place) const {
    const int p1 = Previous(place);
    const int p2 = Previous(p1);
    const int p3 = Previous(p2);
    const int n1 = Next(place);
    const int n2 = Next(n1);
    const int n3 = Next(n2);
    return Window(p3, p2, p1, place) + Window(p2, p1, place, n1) + Window(p1, place, n1, n2) +
           Window(place, n1, n2, n3) - Window(p3, p2, p1, n1) - Window(p2, p1, n1, n2) -
           Window(p1, n1, n2, n3);
}

std::int64_t StencilSearchState::ChangeTurn(int orbit, std::uint8_t turn) {
    const std::uint8_t old_turn = turns_[static_cast<std::size_t>(orbit)];
    std::int64_t delta = 0;
    if (old_turn != turn) {
        for (int pass = 0; pass < 4; ++pass) {
            const int from = PlaceOf(pass, orbit, old_turn);
            const int to = PlaceOf(pass, orbit, turn);
            delta -= Contribution(from);
            Clear(from);
            Set(to);
            delta += Contribution(to);
        }
        turns_[static_cast<std::size_t>(orbit)] = turn;
        score_ += delta;
    }
    last_move_ = {orbit, old_turn, delta};
    return delta;
}

void StencilSearchState::Undo() {
    if (last_move_.orbit < 0) {
        return;
    }
    const int orbit = last_move_.orbit;
    const std::uint8_t turn = turns_[static_cast<std::size_t>(orbit)];
    for (int pass = 0; pass < 4; ++pass) {
        Clear(PlaceOf(pass, orbit, turn));
        Set(PlaceOf(pass, orbit, last_move_.old_turn));
    }
    turns_[static_cast<std::size_t>(orbit)] = last_move_.old_turn;
    score_ -= last_move_.delta;
    last_move_ = {};
}

std::int64_t StencilSearchState::RecomputeScore() const {
    std::vector<int> ring;
    for (int place = 0; place < 4 * cells_; ++place) {
        if ((bits_[static_cast<std::size_t>(place >> 6)] >> (place & 63)) & 1) {
            ring.push_back(place);
        }
    }
    const std::size_t n = ring.size();
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += Window(ring[i], ring[(i + 1) % n], ring[(i + 2) % n], ring[(i + 3) % n]);
    }
    return sum;
}

}  // namespace zilmarin::analysis
