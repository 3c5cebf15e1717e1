/*
 * Lets a test watch or replace single steps of the project cycle through Main's own pointer to it.
 * A call arrives at an override, which looks at its own function in Calls: if that is empty the
 * call goes on to ProjectCycle, otherwise the function runs alone and the base is not called
 * afterwards. install is the way in, and needs a main object that already has its cycle.
 */
#pragma once
// The main object's project cycle, copied, with the entry points a test stands in for run by
// the test's functions instead; an entry point given none runs as in the game.
#include <cstdint>
#include <functional>

#include "game/Main.hpp"
#include "game/screens/ProjectCycle.hpp"

namespace game::testing {

class StandInProjects : public screens::ProjectCycle {
public:
    struct Calls {
        std::function<void(int32_t floor, int32_t slot, int32_t work, int32_t synergy)> start;
        std::function<void(int32_t floor, int32_t slot)> startAll;
        std::function<void(int32_t projectIndex)> finish;
        std::function<void(int32_t projectIndex, int32_t cubes)> cubeFinish;
        std::function<void(int32_t floor)> collect;
        std::function<int32_t(int32_t floor, int32_t slot)> requireTime;
    };

    // Puts the stand-in in place of `main`'s own cycle.
    static void install(Main& main, Calls calls) {
        main.projects = platform::core::makeRef<StandInProjects>(*main.projects, std::move(calls));
    }

    StandInProjects(const ProjectCycle& real, Calls calls)
        : ProjectCycle(real), calls_(std::move(calls)) {}

    void projectStart(int32_t floor, int32_t slot, int32_t work, int32_t synergy) override {
        if (!calls_.start) return ProjectCycle::projectStart(floor, slot, work, synergy);
        calls_.start(floor, slot, work, synergy);
    }
    void projectStartAll(int32_t floor, int32_t slot) override {
        if (!calls_.startAll) return ProjectCycle::projectStartAll(floor, slot);
        calls_.startAll(floor, slot);
    }
    void projectFinish(int32_t projectIndex) override {
        if (!calls_.finish) return ProjectCycle::projectFinish(projectIndex);
        calls_.finish(projectIndex);
    }
    void usingCubeForProject(int32_t projectIndex, int32_t cubes) override {
        if (!calls_.cubeFinish) return ProjectCycle::usingCubeForProject(projectIndex, cubes);
        calls_.cubeFinish(projectIndex, cubes);
    }
    void getProjectReward(int32_t floor, std::function<void()> onComplete,
                          std::function<void()> onFail) override {
        // With collect set, neither onComplete nor onFail is called and collect gets just the
        // floor. Whatever should follow a reward does not happen by itself.
        if (!calls_.collect)
            return ProjectCycle::getProjectReward(floor, std::move(onComplete), std::move(onFail));
        calls_.collect(floor);
    }
    int32_t getProjectRequireTime(int32_t floor, int32_t slot) const override {
        if (!calls_.requireTime) return ProjectCycle::getProjectRequireTime(floor, slot);
        return calls_.requireTime(floor, slot);
    }

private:
    // Fixed once built. A const std::function can still be called, which the const
    // getProjectRequireTime relies on.
    const Calls calls_;
};

}  // namespace game::testing
