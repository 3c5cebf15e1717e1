#pragma once
// The moment a recruit joins: the new member in a beam of light on black, with the hire
// message, over the whole stage until its owner takes it down.
#include <string>

#include "platform/display/Sprite.hpp"

namespace game {

class HireShow : public platform::display::Sprite {
public:
    HireShow(const std::string& staffId, double stageHeight);

    const char* kind() const override { return "HireShow"; }
};

}  // namespace game
