#include "tests/analysis/support.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "analysis/language/model_files.h"
#include "analysis/search/random.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"

namespace zilmarin::analysis::test_support {

const LanguageModel& Model(Language language, Writing writing) {
    static std::map<std::pair<Language, Writing>, LanguageModel> loaded;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    const auto found = loaded.find({language, writing});
    if (found != loaded.end()) {
        return found->second;
    }
    ModelError error;
    std::optional<LanguageModel> model = LoadModel(language, writing, &error);
    if (!model) {
        ADD_FAILURE() << error.Text();
    }
    return loaded.emplace(std::pair{language, writing}, model.value_or(LanguageModel()))
        .first->second;
}

std::vector<std::uint8_t> RandomTurns(int size, std::uint64_t seed) {
    SearchRandom random(seed);
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(size * size));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Below(4));
    }
    return turns;
}

std::u16string Encrypt(int size, const std::vector<std::uint8_t>& turns, std::u16string_view text) {
    return EncryptBlocks(StencilOfTurns(size, turns), text);
}

}  // namespace zilmarin::analysis::test_support
