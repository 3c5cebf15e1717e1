#include "platform/ui/TextEditingWatch.hpp"

#include <SDL.h>

#include "platform/display/Stage.hpp"
#include "platform/ui/TextInput.hpp"

namespace platform::ui {

namespace {
int watch(void*, SDL_Event* event) {
    TextEditingWatch::handle(*event);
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
    if (auto* input = dynamic_cast<TextInput*>(stage->focus()))
        input->setComposition(event.edit.text);
}

}  // namespace platform::ui
