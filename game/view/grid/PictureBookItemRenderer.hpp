#pragma once
// Draws a staff-book cell: the member's portrait and grade star on a desk box, the portrait in
// black while the member is not collected.
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace game {

class PictureBookItemRenderer : public platform::ui::ListItemRenderer {
public:
    PictureBookItemRenderer();
    const char* kind() const override { return "PictureBookItemRenderer"; }

protected:
    void commitData() override;

private:
    platform::core::Ref<platform::display::Image> box_, portrait_, star_;
};

}  // namespace game
