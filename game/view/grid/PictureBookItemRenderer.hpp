#pragma once
// Draws a staff-book cell: the member's figure on a frame, in black while not collected.
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace game {

class PictureBookItemRenderer : public platform::ui::ListItemRenderer {
public:
    static constexpr double CELL_SIZE = 124;

    PictureBookItemRenderer();
    const char* kind() const override { return "PictureBookItemRenderer"; }

protected:
    void commitData() override;

private:
    platform::core::Ref<platform::display::Quad> frame_;
    platform::core::Ref<platform::display::Image> figure_;
};

}  // namespace game
