// The grille functions alone: one block, and a long text block after block.
#include <benchmark/benchmark.h>

#include "grille/blocks.h"

namespace zilmarin {
namespace {

std::u16string RussianText(std::size_t length) {
    const std::u16string pattern = u"Съешь же ещё этих мягких французских булок, да выпей чаю. ";
    std::u16string text;
    // The loop adds whole patterns and may overshoot by less than one, so this room spares any
    // reallocation before the text is cut to length.
    text.reserve(length + pattern.size());
    while (text.size() < length) {
        text += pattern;
    }
    text.resize(length);
    return text;
}

struct Fixture {
    // The steps depend on each other: the order comes from the stencil, and the cryptogram from
    // the stencil and the prepared text. The stencil and the text preparation draw from one source
    // with a fixed seed, so swapping them would change the data measured.
    explicit Fixture(int size, std::size_t length) {
        const auto random = MakeRandomSource(7);
        stencil = RandomStencil(size, *random);
        order = BlockOrder(stencil);
        prepared = PrepareText(RussianText(length), size, *random);
        cryptogram = EncryptBlocks(stencil, prepared);
    }
    Stencil stencil;
    // Kept ready so that the single-block benchmarks can leave the making of the order out of
    // their time.
    std::vector<std::uint32_t> order;
    std::u16string prepared;
    std::u16string cryptogram;
};

void BM_EncryptBlock(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    // Built before the loop, so drawing the stencil and preparing the text are not timed.
    const Fixture fixture(size, BlockLength(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncryptBlocks(fixture.order, BlockLength(size), fixture.prepared));
    }
}

void BM_DecryptBlock(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Fixture fixture(size, BlockLength(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DecryptBlocks(fixture.order, BlockLength(size), fixture.cryptogram));
    }
}

// The stencil's order made anew for every call, as a one-off command does.
void BM_DecryptBlockWithOrder(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Fixture fixture(size, BlockLength(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecryptBlocks(fixture.stencil, fixture.cryptogram));
    }
}

// 10 MB of UTF-16 at N = 15: 5 242 880 code units, 5 826 blocks.
void BM_Text10MB(benchmark::State& state) {
    const bool decrypt = state.range(0) != 0;
    const Fixture fixture(15, 5 * 1024 * 1024);
    for (auto _ : state) {
        // Both directions pass the stencil, so making the order counts towards the time of each
        // call.
        benchmark::DoNotOptimize(decrypt ? DecryptBlocks(fixture.stencil, fixture.cryptogram)
                                         : EncryptBlocks(fixture.stencil, fixture.prepared));
    }
    // Counts the prepared text, not the length asked for, at two bytes per UTF-16 unit.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fixture.prepared.size() * 2));
    state.SetLabel(decrypt ? "decrypt" : "encrypt");
}

BENCHMARK(BM_EncryptBlock)->Arg(2)->Arg(5)->Arg(15);
BENCHMARK(BM_DecryptBlock)->Arg(2)->Arg(5)->Arg(15);
BENCHMARK(BM_DecryptBlockWithOrder)->Arg(2)->Arg(5)->Arg(15);
// Argument 0 measures encryption and 1 decryption.
BENCHMARK(BM_Text10MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zilmarin

BENCHMARK_MAIN();
