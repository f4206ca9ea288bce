// Whole runs of the engine on a window that shows nothing and never pauses.
#include <benchmark/benchmark.h>

#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

std::unique_ptr<testing::EngineRig> QuietRig(int size) {
    auto rig = std::make_unique<testing::EngineRig>(42);
    rig->window.recording = false;
    rig->window.SetTableWidth(size);
    // One character for each of the 4 * size * size cells of a grille with side 2 * size, so the
    // sizes registered below use 16, 100 and 900 characters.
    rig->window.SetSourceText(std::u16string(4 * size * size, u'ж'));
    return rig;
}

void BM_Encryption(benchmark::State& state) {
    const auto quiet = QuietRig(static_cast<int>(state.range(0)));
    testing::EngineRig& rig = *quiet;
    for (auto _ : state) {
        rig.engine.EncryptText();
        benchmark::DoNotOptimize(rig.window.CryptogramText());
    }
}

void BM_Decryption(benchmark::State& state) {
    const auto quiet = QuietRig(static_cast<int>(state.range(0)));
    testing::EngineRig& rig = *quiet;
    // Done once, ahead of the loop, so that the window has a cryptogram to decrypt and the
    // encryption stays out of the measured time.
    rig.engine.EncryptText();
    for (auto _ : state) {
        rig.engine.DecryptText();
        // Hands the result to the benchmark library so that the compiler cannot drop the work as
        // unused.
        benchmark::DoNotOptimize(rig.window.SourceText());
    }
}

BENCHMARK(BM_Encryption)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decryption)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zilmarin

BENCHMARK_MAIN();
