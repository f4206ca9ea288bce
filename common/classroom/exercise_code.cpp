#include "common/classroom/exercise_code.h"

#include <array>

namespace zilmarin::classroom {

namespace {
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadSymbols = 7;
constexpr int kPayloadBits = 5 * kPayloadSymbols;
constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << kPayloadBits) - 1;
// Multiplying by an odd number is undone by multiplying by its inverse modulo
// 2^35; as it carries every bit into those above it, the codes of one set,
// which differ in their lowest bits, differ in every place.
constexpr std::uint64_t kSpread = 0x5DEECE66D;
constexpr std::uint64_t InverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;  // correct to 3 bits; each step doubles them
    for (int step = 0; step < 5; ++step) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}
constexpr std::uint64_t kGather = InverseOf(kSpread);
static_assert(((kSpread * kGather) & kPayloadMask) == 1);

// The check is a sum in the field of 32 elements, each symbol weighted by its
// own power of a generator: a changed symbol changes the sum, and so does a
// swap of two different neighbours.
int Times(int a, int b) {
    int product = 0;
    for (int bit = 0; bit < 5; ++bit) {
        if ((b >> bit) & 1) {
            product ^= a;
        }
        a <<= 1;
        if (a & 0x20) {
            a ^= 0x25;  // x^5 + x^2 + 1
        }
    }
    return product;
}

int CheckSymbol(const std::array<int, kPayloadSymbols>& symbols) {
    int sum = 0;
    int weight = 2;  // the generator x, then x², …
    for (const int symbol : symbols) {
        sum ^= Times(weight, symbol);
        weight = Times(weight, 2);
    }
    return sum;
}

std::optional<int> SymbolValue(char typed) {
    char c = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    if (c == 'I' || c == 'L') {
        c = '1';
    } else if (c == 'O') {
        c = '0';
    }
    const std::size_t at = kSymbols.find(c);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(at);
}
}  // namespace

bool IsTeachers(SentenceSource source) {
    return source == SentenceSource::kTeachersRussian || source == SentenceSource::kTeachersEnglish;
}
bool IsEnglish(SentenceSource source) {
    return source == SentenceSource::kBuiltInEnglish || source == SentenceSource::kTeachersEnglish;
}

std::string CodeText(const ExerciseCode& code) {
    // From the low bits: the student, the seed, the source, N and the kind;
    // the student lowest, as it is what changes within a set.
    std::uint64_t payload = static_cast<std::uint64_t>(code.kind);
    payload = (payload << 3) | static_cast<std::uint64_t>(code.size - kMinSize);
    payload = (payload << 2) | static_cast<std::uint64_t>(code.sentences);
    payload = (payload << 22) | (code.seed & kMaxSeed);
    payload = (payload << 6) | static_cast<std::uint64_t>(code.student - 1);
    payload = (payload * kSpread) & kPayloadMask;
    std::array<int, kPayloadSymbols> symbols{};
    for (int i = kPayloadSymbols - 1; i >= 0; --i) {
        symbols[static_cast<std::size_t>(i)] = static_cast<int>(payload & 31);
        payload >>= 5;
    }
    std::string text;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        text += kSymbols[static_cast<std::size_t>(symbols[i])];
        if (i == 3) {
            text += '-';
        }
    }
    return text + kSymbols[static_cast<std::size_t>(CheckSymbol(symbols))];
}

std::optional<ExerciseCode> ReadCode(std::string_view typed) {
    std::array<int, kPayloadSymbols + 1> symbols{};
    std::size_t count = 0;
    for (const char c : typed) {
        if (c == '-' || c == ' ' || c == '\t') {
            continue;
        }
        const auto value = SymbolValue(c);
        if (!value || count == symbols.size()) {
            return std::nullopt;
        }
        symbols[count++] = *value;
    }
    if (count != symbols.size()) {
        return std::nullopt;
    }
    std::array<int, kPayloadSymbols> payload_symbols{};
    std::uint64_t payload = 0;
    for (int i = 0; i < kPayloadSymbols; ++i) {
        payload_symbols[static_cast<std::size_t>(i)] = symbols[static_cast<std::size_t>(i)];
        payload = (payload << 5) | static_cast<std::uint64_t>(symbols[static_cast<std::size_t>(i)]);
    }
    if (CheckSymbol(payload_symbols) != symbols.back()) {
        return std::nullopt;
    }
    payload = (payload * kGather) & kPayloadMask;
    ExerciseCode code;
    code.student = static_cast<int>(payload & 63) + 1;
    payload >>= 6;
    code.seed = static_cast<std::uint32_t>(payload & kMaxSeed);
    payload >>= 22;
    code.sentences = static_cast<SentenceSource>(payload & 3);
    payload >>= 2;
    code.size = static_cast<int>(payload & 7) + kMinSize;
    payload >>= 3;
    const auto kind = payload & 3;
    // Values no set is made with are no code either.
    if (kind > 2 || code.size > kMaxSize || code.student > kMaxStudents) {
        return std::nullopt;
    }
    code.kind = static_cast<ExerciseKind>(kind);
    return code;
}

}  // namespace zilmarin::classroom
