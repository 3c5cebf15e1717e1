#pragma once
// Stands in for the device's local notifications. What is scheduled is kept in a file, so it
// outlives the app as the phone's would; while the app runs, a notification that falls due is
// shown as a strip at the top of the stage and leaves the file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ext/Extension.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/TimerQueue.hpp"

namespace platform::ext {

class LocalNotifications : public Extension {
public:
    struct Notification {
        int id;
        // Seconds since 1970 on the device's clock.
        int64_t fireAt;
        std::string title;
        std::string message;
        std::string action;
    };
    // How long a due notification stays on screen.
    static constexpr double SHOWN_SECONDS = 4;

    // `askPermission`: the device wants the player's leave first (the iOS paths). The file is
    // kept in `folder` (default DataFolder::get()).
    LocalNotifications(display::Stage& stage, runtime::TimerQueue& timers, bool askPermission,
                       std::filesystem::path folder = {});

    bool isSupported() const { return true; }
    void requestPermission();
    bool isRegistered() const { return registered_; }
    // Replaces a notification of the same id.
    void schedule(int id, int64_t secondsFromNow, const std::string& title,
                  const std::string& message, const std::string& action);
    void cancel(int id);
    void cancelAll();
    void setBadge(int number);
    int badge() const { return badge_; }

    // Waiting notifications, soonest first.
    std::vector<Notification> scheduled() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void showDue();
    void save();

    runtime::TimerQueue& timers_;
    std::filesystem::path file_;
    bool registered_;
    int badge_ = 0;
    std::vector<Notification> waiting_;
    runtime::Timer check_;
    std::unique_ptr<runtime::Timer> hide_;
};

}  // namespace platform::ext
