#pragma once
// A cube store: in the stores' frame, a panel centred under the top bar whose one scrolling
// list holds the title, an optional info line and a row per offer (picture, amount,
// explanation, price, button). The close button sits on the panel's corner. Each press reports
// once: the row's index, or CLOSE.
#include <functional>
#include <string>
#include <vector>

#include "game/store/StoreShelf.hpp"
#include "game/view/store/StorePopupFrame.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class StoreWindow : public StorePopupFrame {
public:
    static constexpr int CLOSE = -1;
    using OnPress = std::function<void(int row)>;

    // `info` empty: no info line. `topbarHeight`: where the opaque block begins.
    StoreWindow(const StoreShelf& shelf, const std::string& info, double stageWidth,
                double stageHeight, double topbarHeight, OnPress onPress);

    bool isScrolling() const { return list_ && list_->isScrolling(); }
    platform::core::Ref<platform::display::TextField> infoText() const { return info_; }
    platform::core::Ref<platform::display::TextField> explainText(size_t row) const;
    platform::core::Ref<platform::display::Button> rowButton(size_t row) const;
    platform::core::Ref<platform::ui::ScrollContainer> list() const { return list_; }

    const char* kind() const override { return "StoreWindow"; }

private:
    void addRow(const StoreShelf& shelf, size_t row, double top);

    OnPress onPress_;
    platform::core::Ref<platform::ui::ScrollContainer> list_;
    platform::core::Ref<platform::display::TextField> info_;
    std::vector<platform::core::Ref<platform::display::TextField>> explains_;
    std::vector<platform::core::Ref<platform::display::Button>> buttons_;
};

}  // namespace game
