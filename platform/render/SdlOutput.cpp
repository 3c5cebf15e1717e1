/*
 * Owns a renderer and what it draws on, and joins the stage to both ends: frames go out through
 * the painter and backend, input comes in as touches, keys and text. Showing a frame, saving it
 * and reading a pixel each draw the stage afresh, so none depends on an earlier frame. Drawing and
 * touches both use a viewport computed from the current output size, so a touch lands on what is
 * seen there.
 */
#include "platform/render/SdlOutput.hpp"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"

namespace platform::render {

using display::TouchPhase;

std::unique_ptr<SdlOutput> SdlOutput::openWindow(const std::string& title, int pixelWidth,
                                                 int pixelHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "display: no video device: %s\n", SDL_GetError());
        return nullptr;
    }
    // One size that is not positive replaces both. With 1000 usable rows the window is 900 high
    // and 900 * 640 / 1136 = 507 wide; the preset rectangle serves if the screen cannot be
    // measured.
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        // A phone held upright: as tall as the screen allows, 640 by 1136 in shape.
        SDL_Rect usable{0, 0, 640, 1136};
        SDL_GetDisplayUsableBounds(0, &usable);
        pixelHeight = std::max(200, usable.h * 9 / 10);
        pixelWidth = pixelHeight * 640 / 1136;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelWidth,
                         pixelHeight, SDL_WINDOW_ALLOW_HIGHDPI);
    // SDL stops batching its commands once a driver is named (a hint or SDL_RENDER_DRIVER);
    // the game draws batched whichever driver it gets.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // With no flags SDL may pick any driver, so a machine without acceleration or vsync can still
    // get a window.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "display: cannot open a window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlOutput>(new SdlOutput(window, nullptr, renderer));
}

std::unique_ptr<SdlOutput> SdlOutput::headless(int pixelWidth, int pixelHeight) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, pixelWidth), std::max(1, pixelHeight), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "display: cannot make an off-screen surface: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlOutput>(new SdlOutput(nullptr, surface, renderer));
}

// Takes ownership of all three. Either the window or the surface is null, and the other methods
// tell the two modes apart by that. The backend must be built before the painter, which is handed
// a reference to it.
SdlOutput::SdlOutput(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window),
      surface_(surface),
      renderer_(renderer),
      backend_(renderer),
      painter_(backend_) {}

// The texture sources are told while the renderer still exists, and the renderer goes before the
// surface or window it draws on.
SdlOutput::~SdlOutput() {
    display::TextureSource::forgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

int SdlOutput::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlOutput::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Viewport SdlOutput::viewport(const display::Stage& stage) const {
    return Viewport::fit(stage.stageWidth(), stage.stageHeight(), pixelWidth(), pixelHeight());
}

void SdlOutput::draw(const display::Stage& stage) {
    painter_.renderStage(stage, viewport(stage));
}

void SdlOutput::render(const display::Stage& stage) {
    draw(stage);
    SDL_RenderPresent(renderer_);
}

bool SdlOutput::screenshot(const display::Stage& stage, const std::string& path) {
    draw(stage);
    SDL_Surface* shot = surface_;
    // A headless frame is already in the output's own surface. A window's frame is copied back,
    // and before it is presented, since the back buffer's content is undefined afterwards.
    if (!surface_) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth(), pixelHeight(), 32,
                                              SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    std::error_code ignored;
    auto folder = std::filesystem::path(path).parent_path();
    // A folder that cannot be made shows up as a failed save below.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    bool saved = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved)
        std::fprintf(stderr, "display: cannot write screenshot \"%s\": %s\n", path.c_str(),
                     SDL_GetError());
    if (shot && shot != surface_) SDL_FreeSurface(shot);
    if (window_) SDL_RenderPresent(renderer_);
    return saved;
}

std::optional<uint32_t> SdlOutput::pixel(const display::Stage& stage, int x, int y) {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return std::nullopt;
    draw(stage);
    uint8_t rgba[4] = {};
    const SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, sizeof rgba) != 0)
        return std::nullopt;
    // The format stores red, green, blue, alpha in that byte order on any machine, so 255, 128, 0,
    // 255 gives 0xFF8000; alpha is dropped.
    return uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
}

display::Point SdlOutput::toStage(const display::Stage& stage, int windowX, int windowY) const {
    // Window coordinates differ from output pixels on high-density screens.
    int ww = pixelWidth(), wh = pixelHeight();
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // In a window 320 wide with 640 output pixels, sx is 2 and x 100 becomes pixel 200. Headless,
    // both sizes are equal and the factor is 1; a zero window size also gives 1, avoiding the
    // division.
    double sx = ww > 0 ? double(pixelWidth()) / ww : 1,
           sy = wh > 0 ? double(pixelHeight()) / wh : 1;
    return viewport(stage).toStage(windowX * sx, windowY * sy);
}

// Drains the whole queue even after a quit. The result covers this call alone, so the caller must
// act on the first false.
bool SdlOutput::pumpEvents(display::Stage& stage) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    stage.touch(TouchPhase::Began, toStage(stage, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Movement without the left button held is hovering, which has no counterpart in a
                // touch.
                if (e.motion.state & SDL_BUTTON_LMASK)
                    stage.touch(TouchPhase::Moved, toStage(stage, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    stage.touch(TouchPhase::Ended, toStage(stage, e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                int key = e.key.keysym.sym;
                // Both keys become BACK before the stage sees them, so listeners handle a single
                // code.
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) key = display::KeyboardEvent::BACK;
                bool prevented = stage.key(key, down);
                // The stage hears the key first so that a listener can prevent it. Repeats reach
                // the stage too, but do not call onBackKey again while the key is held.
                if (down && !e.key.repeat && key == display::KeyboardEvent::BACK && !prevented &&
                    onBackKey)
                    onBackKey();
                break;
            }
            case SDL_TEXTINPUT:
                stage.textInput(e.text.text);
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace platform::render
