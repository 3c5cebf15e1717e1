/*
 * Carries input method composition from SDL to the focused text input, and tells SDL where that
 * input lies in the window. install() hooks watch() into SDL, which hands events on to handle();
 * placeCandidates() works the other way, from stage to window.
 */
#include "platform/ui/TextEditingWatch.hpp"

#include <SDL.h>

#include "platform/display/Stage.hpp"
#include "platform/render/Viewport.hpp"
#include "platform/ui/TextInput.hpp"

namespace platform::ui {

namespace {
int watch(void*, SDL_Event* event) {
    TextEditingWatch::handle(*event);
    // SDL ignores the result of an event watch, so this does not filter the event out.
    return 0;
}
}  // namespace

void TextEditingWatch::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SDL_AddEventWatch(watch, nullptr);
}

void TextEditingWatch::handle(const SDL_Event& event) {
    if (event.type != SDL_TEXTEDITING) return;
    display::Stage* stage = display::Stage::current();
    if (!stage) return;
    // The cast gives null when the focus is on another kind of object.
    if (auto* input = dynamic_cast<TextInput*>(stage->focus()))
        input->setComposition(event.edit.text);
}

void TextEditingWatch::placeCandidates(const display::DisplayObject& input) {
    display::Stage* stage = input.stage();
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    if (!stage || !window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The stage is fitted whole into the window, as the output draws it.
    auto fit = render::Viewport::fit(stage->stageWidth(), stage->stageHeight(), w, h);
    display::Rectangle b = input.bounds(stage);
    // With a scale of 2 and offsets of 0 and 100, an input at (10, 20) lands at (20, 140).
    SDL_Rect r{static_cast<int>(fit.offsetX + b.x * fit.scale),
               static_cast<int>(fit.offsetY + b.y * fit.scale),
               static_cast<int>(b.width * fit.scale), static_cast<int>(b.height * fit.scale)};
    SDL_SetTextInputRect(&r);
}

}  // namespace platform::ui
