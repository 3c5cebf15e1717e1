#pragma once
// Passes what an input method is composing to the text input that has the focus. SDL reports
// composition (SDL_TEXTEDITING) beside the typed text; a watch on its event queue sees it as it
// is posted, so the window's own event loop needs to know nothing of it.
union SDL_Event;

namespace platform::display {
class DisplayObject;
}

namespace platform::ui {

class TextEditingWatch {
public:
    // Once per process; a text input installs it when it first takes the focus.
    static void install();
    // One event: a composition update goes to the focused text input of the current stage.
    static void handle(const SDL_Event& event);
    // Tells the input method where the text goes, so that its candidate list opens beside it
    // in the window that has the keyboard; nothing without one.
    static void placeCandidates(const display::DisplayObject& input);
};

}  // namespace platform::ui
