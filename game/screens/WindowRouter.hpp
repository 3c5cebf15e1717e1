#pragma once
// The one window that stands between the bars, and how each window is taken down. Leaving a
// window takes down only the one that is up, with the one hidden under it, so whoever leaves
// needs not know which windows there are.
#include <cstdint>
#include <functional>
#include <map>

namespace game::screens {

class WindowRouter {
public:
    // No window stands: before the game screen is built and once one has been taken down.
    static constexpr int32_t NONE = 0;
    using TakeDown = std::function<void()>;

    // How window `id` is taken down; `covered` is the window that lies hidden under it and goes
    // with it.
    void add(int32_t id, TakeDown takeDown, int32_t covered = NONE);

    int32_t current() const { return current_; }
    // Window `id` now stands in place of the one that was current, which is down already or
    // lies hidden under it.
    void setCurrent(int32_t id) { current_ = id; }

    // Takes down the current window, then the one under it. Each is current while its own
    // take-down runs; none is current afterwards, unless a take-down opened another.
    void takeDown();
    // Takes down the current window and makes `id` current.
    void open(int32_t id);

private:
    struct Window {
        TakeDown takeDown;
        int32_t covered = NONE;
    };
    std::map<int32_t, Window> windows_;
    int32_t current_ = NONE;
    bool takingDown_ = false;
};

}  // namespace game::screens
