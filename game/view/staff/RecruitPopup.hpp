#pragma once
// The recruit window over the staff list: the seven recruit channels in a scrolling panel, each
// with its price and its recruit button. It acts on nothing itself: its buttons' "triggered"
// bubble to its owner ("closeBtn", "recruitBtn0" to "recruitBtn6").
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class RecruitPopup : public platform::display::Sprite {
public:
    static constexpr const char* RECRUIT_BUTTON = "recruitBtn";
    static constexpr double PANEL_HEIGHT = 600;

    struct Layout {
        double stageHeight = 1136;
        double topbarHeight = 0;
        double gamerScreenHeight = 1136;
        double top = 0;
    };
    struct Offer {
        bool isKoreanEdition = true;
        bool isCubeSale = false;
        std::string tickets;
    };

    RecruitPopup(const Layout& layout, const Offer& offer);

    // The row whose recruit button `name` is, or -1.
    static int32_t rowOf(const std::string& name);
    bool isScrolling() const;

    platform::core::Ref<platform::ui::ScrollContainer> list;

    const char* kind() const override { return "RecruitPopup"; }

private:
    void addRow(int32_t row, const Offer& offer);
};

}  // namespace game
