// How long a language model takes to load, and to be of use: the load alone,
// and the load with every table's bytes touched once, as a solve's first
// seconds come to (the quadgrams at every move, the longer contexts for the
// readings). Run from the build folder, or with ZILMARIN_MODEL_DIR set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "analysis/language/model_files.h"

namespace {

using zilmarin::analysis::Language;
using zilmarin::analysis::LanguageModel;
using zilmarin::analysis::LoadModel;
using zilmarin::analysis::ModelError;
using zilmarin::analysis::Writing;

LanguageModel Load(Language language, Writing writing) {
    ModelError error;
    std::optional<LanguageModel> model = LoadModel(language, writing, &error);
    if (!model) {
        std::cerr << error.Text() << '\n';
        std::exit(66);
    }
    return std::move(*model);
}

void BM_LoadModel(benchmark::State& state) {
    const auto language = static_cast<Language>(state.range(0));
    const auto writing = static_cast<Writing>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Load(language, writing));
    }
}

void BM_LoadModelAndTouchItsTables(benchmark::State& state) {
    const auto language = static_cast<Language>(state.range(0));
    const auto writing = static_cast<Writing>(state.range(1));
    for (auto _ : state) {
        const LanguageModel model = Load(language, writing);
        std::int64_t sum = 0;
        for (const std::int16_t units : model.table()) {
            sum += units;
        }
        for (const std::int16_t units : model.shorter()) {
            sum += units;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void Models(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"language", "letters_only"});
    benchmark->Args({static_cast<int>(Language::kRussian), static_cast<int>(Writing::kProse)});
    benchmark->Args({static_cast<int>(Language::kFrench), static_cast<int>(Writing::kProse)});
    benchmark->Args(
        {static_cast<int>(Language::kRussian), static_cast<int>(Writing::kLettersOnly)});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadModel)->Apply(Models);
BENCHMARK(BM_LoadModelAndTouchItsTables)->Apply(Models);

}  // namespace

BENCHMARK_MAIN();
