// Cost of drawing the staff window with every slot of the Korean tower filled (180 boxes of six
// to eight pictures in one batch) and of the redraw that a filter choice makes, with the
// game's own pictures and tables.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/SoundMixer.hpp"

namespace {

constexpr int32_t kSlots = 180;

// The benchmark functions may be called several times, so the loading happens once behind a flag.
// The objects are static because Root keeps bare pointers to the store and tables, which must
// outlive every Main built here.
void loadServices() {
    static platform::runtime::ManualClock clock{0};
    static platform::runtime::SoundMixer mixer{clock, platform::runtime::SoundMixer::Output::Null};
    static platform::runtime::AssetManager store{mixer};
    static const game::XmlData_KO tables;
    static bool loaded = false;
    if (loaded) return;
    // From the program's path, the first parent is its own folder and the second the build folder
    // that holds the assets.
    store.enqueue(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                  "assets" / "graphics");
    store.loadQueue(nullptr);
    while (store.isLoading()) store.step();
    game::Root::assets = &store;
    game::Root::xmlData = &tables;
    game::Root::SYS_TXT = game::LanguagePack::of("ko");
    loaded = true;
}

// Builds a new Main on each call, so what one benchmark sets on it is not carried into the next.
// The services come first, since Root's pointers are null or unset until then.
platform::core::Ref<game::Main> fullCompany() {
    loadServices();
    auto main = platform::core::makeRef<game::Main>();
    main->playLayout.topbarHeight = 106;
    main->playLayout.gamerScreenHeight = 950;
    main->roster.slotLimit = main->roster.maxStaffNum = kSlots;
    main->tower.currentMaxFloorNum = 40;
    main->initArrays();
    main->roster.slots.resize(kSlots);
    // Values cycle at different lengths to vary the boxes: slot 45 gets staff 1010, experience
    // 6750, floor 4, rank 3, stress 45 and mark 0. Floors run from 0 to 40, matching the highest
    // floor set above.
    for (int32_t i = 0; i < kSlots; ++i) {
        game::StaffData& s = main->roster.slots[static_cast<size_t>(i)];
        s.order = i;
        s.staffId = std::to_string(1001 + i % 12);
        s.staffExp = std::to_string(i * 150);
        s.staffFloor = std::to_string(i % 41);
        s.staffRank = std::to_string(i % 6);
        s.staffStress = std::to_string(i % 100);
        s.staffClass = "coding";
        // Unlike the slots, newMarks is not resized here, so it must already hold kSlots entries
        // by now.
        main->roster.newMarks[static_cast<size_t>(i)] = i % 3;
    }
    return main;
}

void drawFullStaffWindow(benchmark::State& state) {
    auto main = fullCompany();
    for (auto _ : state) {
        // Only the refresh is timed; the company is built before the loop. Reading the tap slots'
        // count afterwards gives the loop a result to keep.
        main->staffOffice->refreshStaffListOnSort(-1);
        benchmark::DoNotOptimize(main->staffOffice->staffWindow->staffBoxTapSlots.size());
    }
}
BENCHMARK(drawFullStaffWindow)->Unit(benchmark::kMillisecond);

void drawSeatPicker(benchmark::State& state) {
    auto main = fullCompany();
    // Set before the loop, so the first timed refresh already sees a room chosen for placement.
    main->staffOffice->roomNumForPlacement = 2;
    for (auto _ : state) {
        main->staffOffice->refreshStaffListOnSort(3);
        benchmark::DoNotOptimize(main->staffOffice->staffWindow->staffBoxTapSlots.size());
    }
}
BENCHMARK(drawSeatPicker)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
