// The model file. Little-endian whatever the machine; every table starts at a
// multiple of 8 bytes, so that a little-endian machine reads the tables where
// they lie in the file's bytes, and the file ends with a checksum of them.
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

#include "analysis/language/language_model.h"
#include "analysis/language/model_bytes.h"
#include "analysis/language/model_checks.h"

namespace zilmarin::analysis {

namespace {

constexpr std::array<char, 8> kMagic = {'Z', 'L', 'M', 'Q', 'U', 'A', 'D', '1'};
// 5: the checksum after the tables, and the file read whole. 6: the words of
// the language's dictionary after the longer contexts.
constexpr std::uint32_t kFormatVersion = 6;
constexpr std::size_t kHeaderSize = 72;
// The header's language field: the language's number, plus this for a model of
// letters-only texts.
constexpr std::uint32_t kLettersOnlyFlag = 0x100;
constexpr Language kLanguageIds[] = {Language::kRussian, Language::kEnglish, Language::kGerman,
                                     Language::kFrench};

std::uint32_t LanguageId(Language language, Writing writing) {
    std::uint32_t id = 0;
    while (kLanguageIds[id] != language) {
        ++id;
    }
    return id | (writing == Writing::kLettersOnly ? kLettersOnlyFlag : 0);
}

template <typename Integer>
Integer SwapBytes(Integer value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    auto bits = static_cast<Unsigned>(value);
    Unsigned swapped = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        swapped = static_cast<Unsigned>((swapped << 8) | (bits & 0xFF));
        bits = static_cast<Unsigned>(bits >> 8);
    }
    return static_cast<Integer>(swapped);
}

template <typename Integer>
Integer LittleEndian(Integer value) {
    if constexpr (std::endian::native == std::endian::big) {
        return SwapBytes(value);
    }
    return value;
}

template <typename Integer>
void Put(std::string& out, Integer value) {
    value = LittleEndian(value);
    char bytes[sizeof(Integer)];
    std::memcpy(bytes, &value, sizeof(Integer));
    out.append(bytes, sizeof(Integer));
}

void Align(std::string& out) {
    out.resize((out.size() + 7) / 8 * 8, '\0');
}

template <typename Integer>
void PutTable(std::string& out, std::span<const Integer> values) {
    for (const Integer value : values) {
        Put(out, value);
    }
    Align(out);
}

// Reads the tables from the file's bytes where they lie, turned around in
// place on a big-endian machine.
class TableReader {
public:
    TableReader(unsigned char* bytes, std::size_t size)
        : bytes_(bytes), size_(size), position_(kHeaderSize) {}

    template <typename Integer>
    bool Get(Integer* value) {
        if (size_ - position_ < sizeof(Integer)) {
            return false;
        }
        std::memcpy(value, bytes_ + position_, sizeof(Integer));
        *value = LittleEndian(*value);
        position_ += sizeof(Integer);
        return true;
    }

    template <typename Integer>
    bool GetTable(std::uint64_t count, std::span<const Integer>* table) {
        if ((size_ - position_) / sizeof(Integer) < count) {
            return false;
        }
        auto* values = reinterpret_cast<Integer*>(bytes_ + position_);
        const auto length = static_cast<std::size_t>(count);
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t i = 0; i < length; ++i) {
                values[i] = SwapBytes(values[i]);
            }
        }
        *table = {values, length};
        position_ = (position_ + length * sizeof(Integer) + 7) / 8 * 8;
        return position_ <= size_;
    }

    bool AtEnd() const { return position_ == size_; }

private:
    unsigned char* bytes_;
    std::size_t size_;
    std::size_t position_;
};

}  // namespace

std::string LanguageModel::FileBytes() const {
    std::string bytes(kMagic.begin(), kMagic.end());
    Put(bytes, kFormatVersion);
    Put(bytes, LanguageId(language_, writing_));
    Put(bytes, static_cast<std::uint32_t>(kOrder));
    Put(bytes, static_cast<std::uint32_t>(class_count_));
    Put(bytes, static_cast<std::uint32_t>(kUnitsPerNat));
    Put(bytes, static_cast<std::uint32_t>(long_orders_.size()));
    Put(bytes, corpus_characters_);
    for (const double value : {calibration_.language_mean, calibration_.language_spread,
                               calibration_.shuffled_mean, calibration_.shuffled_spread}) {
        Put(bytes, std::bit_cast<std::uint64_t>(value));
    }
    PutTable(bytes, table_);
    PutTable(bytes, shorter_);
    for (const LongOrderView& order : long_orders_) {
        Put(bytes, static_cast<std::uint64_t>(order.keys.size()));
        Put(bytes, static_cast<std::uint64_t>(order.context_keys.size()));
        PutTable(bytes, order.keys);
        PutTable(bytes, order.units);
        PutTable(bytes, order.context_keys);
        PutTable(bytes, order.backoff_units);
    }
    Put(bytes, words_.word_count);
    Put(bytes, words_.probes);
    Put(bytes, std::uint32_t{0});
    Put(bytes, static_cast<std::uint64_t>(words_.bits.size()));
    PutTable(bytes, words_.bits);
    bytes.append(sizeof(std::uint64_t), '\0');
    SealModelBytes(bytes);
    return bytes;
}

namespace {

struct Header {
    std::uint32_t version = 0;
    std::uint32_t language_id = 0;
    std::uint32_t order = 0;
    std::uint32_t classes = 0;
    std::uint32_t units = 0;
    std::uint32_t long_orders = 0;
    std::uint64_t corpus = 0;
    ModelCalibration calibration;
};

Header ReadHeader(const unsigned char* bytes) {
    std::uint32_t fields[6] = {};
    std::uint64_t corpus = 0;
    std::uint64_t calibration_bits[4] = {};
    std::memcpy(fields, bytes + 8, sizeof(fields));
    std::memcpy(&corpus, bytes + 32, sizeof(corpus));
    std::memcpy(calibration_bits, bytes + 40, sizeof(calibration_bits));
    for (std::uint32_t& value : fields) {
        value = LittleEndian(value);
    }
    const auto number = [&](int i) {
        return std::bit_cast<double>(LittleEndian(calibration_bits[i]));
    };
    return {fields[0],
            fields[1],
            fields[2],
            fields[3],
            fields[4],
            fields[5],
            LittleEndian(corpus),
            {number(0), number(1), number(2), number(3)}};
}

// The dictionary's filter, which ends the tables: false when it does not fit
// them exactly.
bool ReadLastWordFilter(TableReader& reader, WordFilterView* words) {
    std::uint32_t unused = 0;
    std::uint64_t word_bits = 0;
    return reader.Get(&words->word_count) && reader.Get(&words->probes) && reader.Get(&unused) &&
           reader.Get(&word_bits) && reader.GetTable(word_bits, &words->bits) && reader.AtEnd();
}

}  // namespace

bool LanguageModel::Read(const std::filesystem::path& path, LanguageModel* model,
                         ModelError* error) {
    const auto fail = [&](ModelProblem problem, const char* detail) {
        *error = {problem, path.string(), detail};
        return false;
    };
    std::optional<ModelBytes> file = ReadModelBytes(path, error);
    if (!file) {
        return false;
    }
    unsigned char* const bytes = file->data.get();
    if (file->size < kHeaderSize || std::memcmp(bytes, kMagic.data(), kMagic.size()) != 0) {
        return fail(ModelProblem::kNotAModel, "not a language model file");
    }
    const Header header = ReadHeader(bytes);
    const std::uint32_t language_number = header.language_id & ~kLettersOnlyFlag;
    if (header.version != kFormatVersion || header.order != kOrder ||
        header.units != kUnitsPerNat || language_number >= std::size(kLanguageIds) ||
        header.long_orders > kLongOrder - kFirstLongOrder + 1) {
        return fail(ModelProblem::kOtherVersion, "unknown model format");
    }
    const Language language = kLanguageIds[language_number];
    const auto c = static_cast<std::uint64_t>(ClassCount(language));
    if (header.classes != c) {
        return fail(ModelProblem::kOtherVersion, "symbol classes do not match this program");
    }
    // The tables end where the checksum begins, the file's last word.
    if (file->size % 8 != 0 || file->size < kHeaderSize + sizeof(std::uint64_t)) {
        return fail(ModelProblem::kDamaged, "table of the wrong size");
    }
    const std::size_t tables_end = file->size - sizeof(std::uint64_t);
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes + tables_end, sizeof(checksum));
    if (LittleEndian(checksum) != ModelChecksum(bytes, tables_end)) {
        return fail(ModelProblem::kChecksum, "the bytes do not match their checksum");
    }

    LanguageModel read;
    read.language_ = language;
    read.writing_ =
        (header.language_id & kLettersOnlyFlag) != 0 ? Writing::kLettersOnly : Writing::kProse;
    read.class_count_ = static_cast<int>(c);
    read.corpus_characters_ = header.corpus;
    read.calibration_ = header.calibration;
    // Every confidence is reckoned from these: a NaN or an infinity is damage.
    const ModelCalibration& calibration = read.calibration_;
    for (const double value : {calibration.language_mean, calibration.language_spread,
                               calibration.shuffled_mean, calibration.shuffled_spread}) {
        if (!std::isfinite(value)) {
            return fail(ModelProblem::kDamaged, "calibration is no number");
        }
    }
    TableReader reader(bytes, tables_end);
    if (!reader.GetTable(c * c * c * c, &read.table_) ||
        !reader.GetTable(c + c * c + c * c * c, &read.shorter_)) {
        return fail(ModelProblem::kDamaged, "table of the wrong size");
    }
    for (std::uint32_t i = 0; i < header.long_orders; ++i) {
        std::uint64_t keys = 0;
        std::uint64_t contexts = 0;
        LongOrderView view;
        if (!reader.Get(&keys) || !reader.Get(&contexts) || !reader.GetTable(keys, &view.keys) ||
            !reader.GetTable(keys, &view.units) || !reader.GetTable(contexts, &view.context_keys) ||
            !reader.GetTable(contexts, &view.backoff_units)) {
            return fail(ModelProblem::kDamaged, "table of the wrong size");
        }
        read.long_orders_.push_back(view);
    }
    if (!ReadLastWordFilter(reader, &read.words_)) {
        return fail(ModelProblem::kDamaged, "table of the wrong size");
    }
    if (const char* fault = read.TablesFault()) {
        return fail(ModelProblem::kNotALanguage, fault);
    }
    read.storage_ = std::move(file->data);
    *model = std::move(read);
    return true;
}

std::string ModelError::Text() const {
    switch (problem) {
        case ModelProblem::kNotFound:
            return "no language model " + file + " found (set ZILMARIN_MODEL_DIR to its folder)";
        case ModelProblem::kNotInFolder:
            return "no language model " + file + " in the folder ZILMARIN_MODEL_DIR names";
        case ModelProblem::kFolderMissing:
            return "no folder for " + file + ": ZILMARIN_MODEL_DIR names none that exists";
        default:
            break;
    }
    return file + ": " + detail;
}

}  // namespace zilmarin::analysis
