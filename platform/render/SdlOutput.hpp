#pragma once
// Where frames go: a window (accelerated renderer, vsync) or, for headless runs, an off-screen
// surface drawn by SDL's software renderer. Either way the stage is fitted whole into it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Painter.hpp"
#include "platform/render/SdlBackend.hpp"
#include "platform/render/Viewport.hpp"

namespace platform::display {
class Stage;
}

namespace platform::render {

class SdlOutput {
public:
    // A portrait window of this many pixels; 0 x 0 fits a phone-shaped window to the screen.
    // Null (with a message on stderr) when no window can be opened.
    static std::unique_ptr<SdlOutput> openWindow(const std::string& title, int pixelWidth = 0,
                                                 int pixelHeight = 0);
    // An off-screen surface; needs no video device.
    static std::unique_ptr<SdlOutput> headless(int pixelWidth, int pixelHeight);
    ~SdlOutput();
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    int pixelWidth() const;
    int pixelHeight() const;
    Viewport viewport(const display::Stage& stage) const;

    // Draws the stage and shows the frame.
    void render(const display::Stage& stage);
    // Draws the stage and writes it as a PNG (making the file's folder); false with a message
    // on stderr when it cannot be written.
    bool screenshot(const display::Stage& stage, const std::string& path);
    // Draws the stage and reads one output pixel as 0xRRGGBB; none outside the output.
    std::optional<uint32_t> pixel(const display::Stage& stage, int x, int y);
    int lastDrawCalls() const { return painter_.drawCalls(); }

    // Turns waiting window events into touches, keys and typed text on the stage. Returns false
    // once the window is closed. A back key (Escape) that no listener prevented goes to
    // `onBackKey`.
    bool pumpEvents(display::Stage& stage);
    std::function<void()> onBackKey;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlOutput(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    void draw(const display::Stage& stage);
    display::Point toStage(const display::Stage& stage, int windowX, int windowY) const;

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SdlBackend backend_;
    Painter painter_;
};

}  // namespace platform::render
