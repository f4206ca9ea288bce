// The model file. Little-endian whatever the machine; every table starts at a
// multiple of 8 bytes, so that a little-endian machine maps the file and reads
// the tables where they lie: loading then touches only the header, and the
// pages of the tables come in as the search first uses them.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis {

namespace {

constexpr std::array<char, 8> kMagic = {'Z', 'L', 'M', 'Q', 'U', 'A', 'D', '1'};
constexpr std::uint32_t kFormatVersion = 4;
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

// The file's bytes, mapped, and on a big-endian machine the tables turned
// around into memory of their own.
class MappedFile {
public:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(data_, size_); }

    const unsigned char* bytes() const { return static_cast<const unsigned char*>(data_); }
    std::size_t size() const { return size_; }
    std::vector<std::vector<std::uint64_t>> swapped;

private:
    void* data_;
    std::size_t size_;
};

class TableReader {
public:
    explicit TableReader(MappedFile& file) : file_(file), position_(kHeaderSize) {}

    template <typename Integer>
    bool Get(Integer* value) {
        if (file_.size() - position_ < sizeof(Integer)) {
            return false;
        }
        std::memcpy(value, file_.bytes() + position_, sizeof(Integer));
        *value = LittleEndian(*value);
        position_ += sizeof(Integer);
        return true;
    }

    template <typename Integer>
    bool GetTable(std::uint64_t count, std::span<const Integer>* table) {
        if ((file_.size() - position_) / sizeof(Integer) < count) {
            return false;
        }
        const auto* start = file_.bytes() + position_;
        const auto length = static_cast<std::size_t>(count);
        if constexpr (std::endian::native == std::endian::little) {
            *table = {reinterpret_cast<const Integer*>(start), length};
        } else {
            std::vector<std::uint64_t>& memory = file_.swapped.emplace_back(
                (length * sizeof(Integer) + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
            auto* values = reinterpret_cast<Integer*>(memory.data());
            std::memcpy(values, start, length * sizeof(Integer));
            for (std::size_t i = 0; i < length; ++i) {
                values[i] = SwapBytes(values[i]);
            }
            *table = {values, length};
        }
        position_ = (position_ + length * sizeof(Integer) + 7) / 8 * 8;
        return position_ <= file_.size();
    }

    bool AtEnd() const { return position_ == file_.size(); }

private:
    MappedFile& file_;
    std::size_t position_;
};

}  // namespace

bool LanguageModel::Write(const std::filesystem::path& path, std::string* error) const {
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
                         ModelError* error) {
    const auto fail = [&](ModelProblem problem, const char* detail) {
        *error = {problem, path.string(), detail};
        return false;
    };
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return fail(ModelProblem::kCannotOpen, "cannot open");
    }
    struct stat status {};
    void* data = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size >= static_cast<off_t>(kHeaderSize)) {
        data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                    descriptor, 0);
    }
    close(descriptor);
    if (data == MAP_FAILED) {
        return fail(ModelProblem::kNotAModel, "not a language model file");
    }
    auto file = std::make_shared<MappedFile>(data, static_cast<std::size_t>(status.st_size));
    if (std::memcmp(file->bytes(), kMagic.data(), kMagic.size()) != 0) {
        return fail(ModelProblem::kNotAModel, "not a language model file");
    }
    std::uint32_t header[6] = {};
    std::uint64_t corpus = 0;
    std::uint64_t calibration_bits[4] = {};
    std::memcpy(header, file->bytes() + 8, sizeof(header));
    std::memcpy(&corpus, file->bytes() + 32, sizeof(corpus));
    std::memcpy(calibration_bits, file->bytes() + 40, sizeof(calibration_bits));
    for (std::uint32_t& value : header) {
        value = LittleEndian(value);
    }
    const auto [version, language_id, order, classes, units, long_orders] = header;
    const std::uint32_t language_number = language_id & ~kLettersOnlyFlag;
    if (version != kFormatVersion || order != kOrder || units != kUnitsPerNat ||
        language_number >= std::size(kLanguageIds) ||
        long_orders > kLongOrder - kFirstLongOrder + 1) {
        return fail(ModelProblem::kOtherVersion, "unknown model format");
    }
    const Language language = kLanguageIds[language_number];
    const auto c = static_cast<std::uint64_t>(ClassCount(language));
    if (classes != c) {
        return fail(ModelProblem::kOtherVersion, "symbol classes do not match this program");
    }

    LanguageModel read;
    read.language_ = language;
    read.writing_ = (language_id & kLettersOnlyFlag) != 0 ? Writing::kLettersOnly : Writing::kProse;
    read.class_count_ = static_cast<int>(c);
    read.corpus_characters_ = LittleEndian(corpus);
    read.calibration_ = {std::bit_cast<double>(LittleEndian(calibration_bits[0])),
                         std::bit_cast<double>(LittleEndian(calibration_bits[1])),
                         std::bit_cast<double>(LittleEndian(calibration_bits[2])),
                         std::bit_cast<double>(LittleEndian(calibration_bits[3]))};
    // Every confidence is reckoned from these: a NaN or an infinity is damage.
    const ModelCalibration& calibration = read.calibration_;
    for (const double value : {calibration.language_mean, calibration.language_spread,
                               calibration.shuffled_mean, calibration.shuffled_spread}) {
        if (!std::isfinite(value)) {
            return fail(ModelProblem::kDamaged, "calibration is no number");
        }
    }
    TableReader reader(*file);
    if (!reader.GetTable(c * c * c * c, &read.table_) ||
        !reader.GetTable(c + c * c + c * c * c, &read.shorter_)) {
        return fail(ModelProblem::kDamaged, "table of the wrong size");
    }
    for (std::uint32_t i = 0; i < long_orders; ++i) {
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
    if (!reader.AtEnd()) {
        return fail(ModelProblem::kDamaged, "table of the wrong size");
    }
    read.storage_ = std::move(file);
    *model = std::move(read);
    return true;
}

std::string ModelError::Text() const {
    if (problem == ModelProblem::kNotFound) {
        return "no language model " + file + " found (set ZILMARIN_MODEL_DIR to its folder)";
    }
    return file + ": " + detail;
}

}  // namespace zilmarin::analysis
