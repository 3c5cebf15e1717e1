#pragma once
// The app as the phone sees it: going to the background and back, keep-awake, exit, its id
// and version, the device's language, maker and screen, and links opened outside. The app
// loop calls update() once a frame; it runs the timers and delivers the lifecycle events.
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.hpp"
#include "platform/runtime/AppConfig.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/TimerQueue.hpp"

union SDL_Event;

namespace platform::runtime {

class App : public display::EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    App(AppConfig config, const Clock& clock);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void update();
    TimerQueue& timers() { return timers_; }
    const Clock& clock() const { return clock_; }

    bool active() const { return active_; }
    // What the window's focus and minimising do, for the Harness and tests.
    void simulateDeactivate() { setActive(false); }
    void simulateActivate() { setActive(true); }

    void setKeepAwake(bool on);
    bool keepAwake() const { return keepAwake_; }
    // Ends the app after this frame.
    void exit();
    bool exitRequested() const { return exitRequested_; }

    const std::string& applicationId() const { return config_.applicationId; }
    const std::string& version() const { return config_.version; }
    // The device language code in lower case ("ko", "ja", "en", ...).
    const std::string& language() const { return language_; }
    // Names the platform: it contains "Android" or "iOS".
    std::string manufacturer() const;
    bool isIOS() const { return config_.ios; }

    int screenWidth() const { return config_.screenWidth; }
    int screenHeight() const { return config_.screenHeight; }
    double screenDpi() const { return config_.dpi; }
    // The program sets the size of its window or surface, in pixels.
    void setScreenSize(int width, int height);

    // Opens an http(s) address in the device's browser; any other kind is refused.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    static int watch(void* self, SDL_Event* event);
    void setActive(bool on);

    AppConfig config_;
    const Clock& clock_;
    TimerQueue timers_;
    std::string language_;
    bool active_ = true;
    // Window changes seen by SDL, delivered at the next update.
    std::vector<bool> pending_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace platform::runtime
