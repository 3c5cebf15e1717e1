#pragma once
// The staff book's card: a collected staff member as the staff table describes him, with his
// portrait, grade, job, personality, four abilities and story. It shows no level, rank, stress
// or pay; those belong to a member of the company, not to the book.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class PictureBookStaffPopup : public platform::display::Sprite {
public:
    static constexpr double PANEL_X = 50;
    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 500;

    // The empty card; the close button sends "close".
    PictureBookStaffPopup();
    // Fills the card with the staff member of that id.
    void setStaffID(const std::string& id);

    const char* kind() const override { return "PictureBookStaffPopup"; }

private:
    platform::core::Ref<platform::display::Sprite> filled_;
};

}  // namespace game
