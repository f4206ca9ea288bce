#include "analysis/language_model.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>

namespace zilmarin::analysis {

namespace {

constexpr std::array<char, 8> kMagic = {'Z', 'L', 'M', 'Q', 'U', 'A', 'D', '1'};
constexpr std::uint32_t kFormatVersion = 1;

// The file is little-endian whatever the machine.
template <typename Integer>
void PutLittleEndian(std::string& out, Integer value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    auto bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        out.push_back(static_cast<char>(bits & 0xFF));
        bits = static_cast<Unsigned>(bits >> 8);
    }
}

void PutDouble(std::string& out, double value) {
    PutLittleEndian(out, std::bit_cast<std::uint64_t>(value));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <typename Integer>
    bool Get(Integer* value) {
        if (bytes_.size() - position_ < sizeof(Integer)) {
            return false;
        }
        std::make_unsigned_t<Integer> bits = 0;
        for (std::size_t i = 0; i < sizeof(Integer); ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[position_ + i]);
            bits =
                static_cast<decltype(bits)>(bits | (static_cast<decltype(bits)>(byte) << (8 * i)));
        }
        position_ += sizeof(Integer);
        *value = static_cast<Integer>(bits);
        return true;
    }

    bool GetDouble(double* value) {
        std::uint64_t bits = 0;
        if (!Get(&bits)) {
            return false;
        }
        *value = std::bit_cast<double>(bits);
        return true;
    }

    std::string_view Rest() const { return bytes_.substr(position_); }
    void Skip(std::size_t count) { position_ += count; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

std::size_t TableSize(int class_count) {
    const auto count = static_cast<std::size_t>(class_count);
    return count * count * count * count;
}

}  // namespace

LanguageModel::LanguageModel(Language language, std::vector<std::int16_t> table,
                             ModelCalibration calibration, std::uint64_t corpus_characters)
    : language_(language),
      class_count_(ClassCount(language)),
      table_(std::move(table)),
      calibration_(calibration),
      corpus_characters_(corpus_characters) {}

std::int64_t LanguageModel::ScoreUnits(std::span<const SymbolClass> classes) const {
    std::int64_t sum = 0;
    for (std::size_t i = 3; i < classes.size(); ++i) {
        sum += Units(classes[i - 3], classes[i - 2], classes[i - 1], classes[i]);
    }
    return sum;
}

double LanguageModel::ScorePerCharacter(std::span<const SymbolClass> classes) const {
    if (classes.size() < kOrder) {
        return 0;
    }
    const double windows = static_cast<double>(classes.size() - (kOrder - 1));
    return static_cast<double>(ScoreUnits(classes)) / kUnitsPerNat / windows;
}

double LanguageModel::ScorePerCharacter(std::u16string_view text) const {
    const std::vector<SymbolClass> classes = ClassesOf(language_, text);
    return ScorePerCharacter(classes);
}

bool LanguageModel::Write(const std::filesystem::path& path, std::string* error) const {
    std::string bytes(kMagic.begin(), kMagic.end());
    PutLittleEndian(bytes, kFormatVersion);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(language_ == Language::kRussian ? 0 : 1));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(kOrder));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(class_count_));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(kUnitsPerNat));
    PutLittleEndian(bytes, corpus_characters_);
    PutDouble(bytes, calibration_.language_mean);
    PutDouble(bytes, calibration_.language_spread);
    PutDouble(bytes, calibration_.shuffled_mean);
    PutDouble(bytes, calibration_.shuffled_spread);
    bytes.reserve(bytes.size() + 2 * table_.size());
    for (const std::int16_t units : table_) {
        PutLittleEndian(bytes, units);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool LanguageModel::Read(const std::filesystem::path& path, LanguageModel* model,
                         std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot open " + path.string();
        return false;
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    bytes.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        *error = "cannot read " + path.string();
        return false;
    }
    const auto fail = [&](const char* what) {
        *error = path.string() + ": " + what;
        return false;
    };
    if (bytes.size() < kMagic.size() ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        return fail("not a language model file");
    }
    Reader reader(bytes);
    reader.Skip(kMagic.size());
    std::uint32_t version = 0, language_id = 0, order = 0, classes = 0, units = 0;
    std::uint64_t corpus = 0;
    ModelCalibration calibration;
    if (!reader.Get(&version) || !reader.Get(&language_id) || !reader.Get(&order) ||
        !reader.Get(&classes) || !reader.Get(&units) || !reader.Get(&corpus) ||
        !reader.GetDouble(&calibration.language_mean) ||
        !reader.GetDouble(&calibration.language_spread) ||
        !reader.GetDouble(&calibration.shuffled_mean) ||
        !reader.GetDouble(&calibration.shuffled_spread)) {
        return fail("header cut short");
    }
    if (version != kFormatVersion || order != kOrder || units != kUnitsPerNat || language_id > 1) {
        return fail("unknown model format");
    }
    const Language language = language_id == 0 ? Language::kRussian : Language::kEnglish;
    if (static_cast<int>(classes) != ClassCount(language)) {
        return fail("symbol classes do not match this program");
    }
    const std::size_t size = TableSize(static_cast<int>(classes));
    const std::string_view rest = reader.Rest();
    if (rest.size() != 2 * size) {
        return fail("table of the wrong size");
    }
    std::vector<std::int16_t> table(size);
    const auto* raw = reinterpret_cast<const unsigned char*>(rest.data());
    for (std::size_t i = 0; i < size; ++i) {
        table[i] = static_cast<std::int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    }
    *model = LanguageModel(language, std::move(table), calibration, corpus);
    return true;
}

}  // namespace zilmarin::analysis
