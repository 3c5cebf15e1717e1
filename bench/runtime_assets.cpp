// Start-up cost of the asset store: every generated folder of the Korean edition loaded the way
// the game loads them, frame by frame; and the per-change cost of the local save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/runtime/SoundMixer.hpp"
#include "platform/runtime/UrlVariables.hpp"

namespace {

void LoadEditionAssets(benchmark::State& state) {
    // The generated folders sit in the build folder, beside this program's own folder.
    const std::filesystem::path root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    platform::runtime::ManualClock clock;
    platform::runtime::SoundMixer mixer(clock, platform::runtime::SoundMixer::Output::Null);
    int frames = 0;
    for (auto _ : state) {
        platform::runtime::AssetManager assets(mixer);
        for (const char* folder : {"fonts", "graphics", "graphics_ko", "intro", "sound", "ui_ko"})
            assets.enqueue(root / folder);
        assets.loadQueue(nullptr);
        frames = 0;
        while (assets.isLoading()) {
            assets.step();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(LoadEditionAssets)->Unit(benchmark::kMillisecond);

void FlushLocalSave(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "tb-bench-store";
    platform::runtime::LocalStore store("savedData", folder);
    for (int i = 0; i < 30; ++i)
        store.setText("key" + std::to_string(i), "value " + std::to_string(i));
    int64_t n = 0;
    for (auto _ : state) {
        store.setWhole("freeADcount", ++n);
        benchmark::DoNotOptimize(store.flush());
    }
    store.clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(FlushLocalSave)->Unit(benchmark::kMicrosecond);

void DecodeLoadAnswer(benchmark::State& state) {
    platform::runtime::UrlVariables answer;
    for (int i = 0; i < 400; ++i) answer.set("field" + std::to_string(i), "1,2,3/4,5,6/사장님");
    std::string text = answer.encode();
    for (auto _ : state) benchmark::DoNotOptimize(platform::runtime::UrlVariables::decode(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(DecodeLoadAnswer);

}  // namespace

BENCHMARK_MAIN();
