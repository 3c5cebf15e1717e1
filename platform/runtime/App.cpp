/*
 * Gathers window and background changes from SDL and hands them to listeners at a fixed point in
 * the frame, beside keeping the app's settings, exit request and opened links. The event watch
 * only queues a flag for a change; update then empties the queue, raises the events and runs the
 * timers. The watch holds a bare pointer to the app, so the destructor must remove it.
 */
#include "platform/runtime/App.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform::runtime {

namespace {

std::string systemLanguage() {
    std::string code = "en";
    // SDL returns the list as one block, preferred language first, ended by an entry with a null
    // language; an empty list keeps "en".
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) code = locales[0].language;
        SDL_free(locales);
    }
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

bool isWebAddress(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Nothing that a shell or a browser's command line could read as more than one address.
    bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) {
        // Bytes are compared unsigned, so those of UTF-8 letters, 0x80 and up, pass rather than
        // counting as negative and below a space.
        return c <= ' ' || c == '"' || c == '\'' || c == '\\' || c == 0x7f;
    });
    return web && plain;
}

}  // namespace

App::App(AppConfig config, const Clock& clock)
    : config_(std::move(config)), clock_(clock), timers_(clock) {
    language_ = config_.language.empty() ? systemLanguage() : config_.language;
    SDL_AddEventWatch(&App::watch, this);
}

App::~App() {
    SDL_DelEventWatch(&App::watch, this);
}

int App::watch(void* self, SDL_Event* event) {
    auto* app = static_cast<App*>(self);
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                app->pending_.push_back(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                app->pending_.push_back(true);
                break;
            default:
                break;
        }
    } else if (event->type == SDL_APP_DIDENTERBACKGROUND) {
        app->pending_.push_back(false);
    } else if (event->type == SDL_APP_DIDENTERFOREGROUND) {
        app->pending_.push_back(true);
    }
    return 0;
}

void App::update() {
    std::vector<bool> changes;
    // Swapped out first, so a change that arrives while listeners run waits for the next update
    // and does not disturb the loop.
    changes.swap(pending_);
    for (bool on : changes) setActive(on);
    timers_.update();
}

void App::setActive(bool on) {
    // Focus and minimising often report the same move twice; the game hears it once.
    if (on == active_) return;
    // Set before the event goes out, so listeners already read the new state.
    active_ = on;
    dispatchEventWith(on ? ACTIVATE : DEACTIVATE);
}

void App::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void App::exit() {
    exitRequested_ = true;
    // The quit event ends the window's event loop; where SDL events were not started, the flag is
    // the only signal.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

std::string App::manufacturer() const {
    return config_.ios ? "Apple iOS" : "Android Linux";
}

void App::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    config_.screenWidth = width;
    config_.screenHeight = height;
}

bool App::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "not opening a link that is not a web address");
        return false;
    }
    // Recorded before the browser is tried, so the list holds accepted requests, whether or not
    // they opened.
    openedUrls_.push_back(url);
    if (!config_.openUrlsOutside) return true;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform::runtime
