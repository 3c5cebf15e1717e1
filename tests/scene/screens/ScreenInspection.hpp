#pragma once
// What a player would see wrong on the screen now, read from the display tree: texts cut off
// by their boxes or wrapped in a box one line high, controls that another control covers, and
// pictures that show the missing-picture checker. Each finding names the object, for a test
// to print.
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace scene {

struct ScreenInspection {
    // Visible texts whose laid-out lines spill out of their box.
    std::vector<std::string> cutTexts;
    // Visible texts that break onto a second line in a box only one line high.
    std::vector<std::string> wrappedOneLiners;
    // Named buttons in view whose middle takes the finger to some other control.
    std::vector<std::string> coveredButtons;
    // Visible pictures that stand in for a missing one.
    std::vector<std::string> missingPictures;
    // Every visible text that is not empty, with the part of the stage its clipping ancestors
    // leave open, for the measures that look at texts one by one.
    struct ShownText {
        platform::display::TextField* field;
        platform::display::Rectangle view;
        // Its laid-out lines on the stage.
        platform::display::Rectangle laid;
    };
    std::vector<ShownText> texts;

    static ScreenInspection of(platform::display::Stage& stage);
};

}  // namespace scene
