/*
 * Writes a set as JSON text and reads such text back into the request it was made from. The writer
 * puts the request's choices first and then one entry for each student; the reader takes the
 * choices alone, so a change among the students has no effect on what is made again. A failed test
 * on reading gives nothing at all, not a partly filled request. The order of a teacher's sentences
 * has to survive the round trip, because the shuffle that deals them works by position.
 */
#include "common/classroom/set_file.h"

#include <nlohmann/json.hpp>

#include "common/classroom/sentences.h"
#include "common/utf8.h"
#include "grille/key_format.h"

namespace zilmarin::classroom {

namespace {
// In the order a person reads them, not sorted.
using json = nlohmann::ordered_json;

// The reader demands this name and this version exactly, so changing either one makes it refuse
// the files written before.
constexpr std::string_view kFormat = "zilmarin-exercise-set";
constexpr int kVersion = 1;

std::string Utf8(std::u16string_view text) {
    return EncodeUtf8(text);
}

// Reading without exceptions: the page's module is built without them.
template <typename Number>
std::optional<Number> NumberAt(const json& object, const char* name) {
    // A member that is missing and one of the wrong type give the same empty result. A number
    // written as 4.0 is no integer here and is refused.
    const auto at = object.find(name);
    if (at == object.end() || !at->is_number_integer()) {
        return std::nullopt;
    }
    return at->get<Number>();
}
std::optional<std::string> TextAt(const json& object, const char* name) {
    const auto at = object.find(name);
    if (at == object.end() || !at->is_string()) {
        return std::nullopt;
    }
    return at->get<std::string>();
}
}  // namespace

std::string_view KindWord(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::kDecrypt:
            return "decrypt";
        case ExerciseKind::kEncrypt:
            return "encrypt";
        case ExerciseKind::kBreak:
            return "break";
    }
    // Reached only by a value outside the enumeration. With no default in the switch, a compiler
    // can warn when a new kind has no word.
    return "decrypt";
}

std::optional<ExerciseKind> KindOfWord(std::string_view word) {
    // Searches by KindWord, so the words are spelt in one place. A new kind has to be added to
    // this list too, or its word would be written but not read back. The match is exact, capitals
    // included.
    for (const ExerciseKind kind :
         {ExerciseKind::kDecrypt, ExerciseKind::kEncrypt, ExerciseKind::kBreak}) {
        if (word == KindWord(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// Expects `set` to be what MakeSet made from `request`: the choices are written from the one and
// the students from the other.
std::string SetFileText(const SetRequest& request, std::span<const Exercise> set) {
    json file;
    file["format"] = kFormat;
    file["version"] = kVersion;
    file["kind"] = KindWord(request.kind);
    file["size"] = request.size;
    file["count"] = request.count;
    file["language"] = IsEnglish(request.source) ? "en" : "ru";
    file["seed"] = request.seed;
    if (IsTeachers(request.source)) {
        // The type of this member tells the reader the source: an array for a teacher's sentences,
        // a string for the built-in ones.
        json sentences = json::array();
        for (const std::u16string& sentence : request.own_sentences) {
            sentences.push_back(Utf8(sentence));
        }
        file["sentences"] = std::move(sentences);
    } else {
        file["sentences"] = "built-in";
    }
    json students = json::array();
    for (const Exercise& exercise : set) {
        json student;
        student["number"] = exercise.code.student;
        student["code"] = CodeText(exercise.code);
        student["key"] = Utf8(KeyText(exercise.stencil));
        // The student needs the prepared text, fill included, and not just the sentence: the
        // cryptogram covers the whole block, so another fill would give another answer.
        if (exercise.code.kind == ExerciseKind::kEncrypt) {
            student["text"] = Utf8(exercise.prepared);
        } else {
            student["cryptogram"] = Utf8(exercise.cryptogram);
        }
        if (exercise.code.kind == ExerciseKind::kBreak) {
            student["known_word"] = Utf8(exercise.known_word);
        }
        student["answer"] = Utf8(exercise.Answer());
        students.push_back(std::move(student));
    }
    file["students"] = std::move(students);
    // The texts are the sentences, their fill and the keys: all of them text,
    // so nothing is replaced.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

std::optional<SetRequest> ReadSetFile(std::string_view bytes) {
    // With exceptions off, text that is no JSON comes back as a discarded value, which has to be
    // tested before any member is looked for.
    const json file = json::parse(WithoutByteOrderMark(bytes), nullptr, false);
    // An absent member is an empty optional, which differs from any value, so a missing format or
    // version is refused by the same comparison.
    if (file.is_discarded() || !file.is_object() || TextAt(file, "format") != kFormat ||
        NumberAt<int>(file, "version") != kVersion) {
        return std::nullopt;
    }
    const auto kind_word = TextAt(file, "kind");
    const auto kind = kind_word ? KindOfWord(*kind_word) : std::nullopt;
    // Read wide and narrowed only after the range test below: 4294967300 taken straight into a
    // 32-bit int would come out as 4, a valid size.
    const auto size = NumberAt<long long>(file, "size");
    const auto count = NumberAt<long long>(file, "count");
    const auto seed = NumberAt<long long>(file, "seed");
    const auto language = TextAt(file, "language");
    if (!kind || !size || !count || !seed || !language ||
        (*language != "ru" && *language != "en") || *size < kMinSize || *size > kMaxSize ||
        *count < 1 || *count > kMaxStudents || *seed < 0 || *seed > kMaxSeed) {
        return std::nullopt;
    }
    SetRequest request;
    request.kind = *kind;
    request.size = static_cast<int>(*size);
    request.count = static_cast<int>(*count);
    request.seed = static_cast<std::uint32_t>(*seed);
    const bool english = *language == "en";
    const auto sentences = file.find("sentences");
    if (sentences == file.end()) {
        return std::nullopt;
    }
    // Any other string falls through to the array test and is refused there.
    if (sentences->is_string() && sentences->get<std::string>() == "built-in") {
        request.source =
            english ? SentenceSource::kBuiltInEnglish : SentenceSource::kBuiltInRussian;
        return request;
    }
    // An empty array is refused here, as a teacher's source without sentences cannot make a set.
    if (!sentences->is_array() || sentences->empty()) {
        return std::nullopt;
    }
    request.source = english ? SentenceSource::kTeachersEnglish : SentenceSource::kTeachersRussian;
    for (const json& sentence : *sentences) {
        if (!sentence.is_string()) {
            return std::nullopt;
        }
        const Utf8Decoding decoded = DecodeUtf8(sentence.get<std::string>());
        // Sentences are tested but not put right, unlike in ReadSentences: the file should hold
        // them as they were dealt, already composed. Skipping a bad one instead would change the
        // number shuffled and so give students other sentences. Lengths are not tested here;
        // MakeExercise reports one that does not suit the size.
        if (decoded.bad_byte_offset || decoded.text.empty() || !IsSentenceText(decoded.text)) {
            return std::nullopt;
        }
        request.own_sentences.push_back(decoded.text);
    }
    return request;
}

}  // namespace zilmarin::classroom
