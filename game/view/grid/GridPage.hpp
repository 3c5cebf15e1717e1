#pragma once
// The widgets of the more-menu's page that is drawn now; each is absent on the pages that do
// not show it.
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/List.hpp"

namespace game {

struct GridPage {
    using ButtonRef = platform::core::Ref<platform::display::Button>;
    using ObjectRef = platform::core::Ref<platform::display::DisplayObject>;

    // Main page.
    ButtonRef collectBookBtn, itemStoreBtn, helpBtn, settingBtn, tutorBtn;
    // Staff book.
    platform::core::Ref<platform::ui::List> pictureBookList;
    // Help.
    ButtonRef prevBtn, nextBtn;
    platform::core::Ref<platform::display::TextField> helpText;
    // Settings: the tap areas over the three check boxes, their marks and the logout button.
    ButtonRef checkBtnForBgm, checkBtnForEffect, checkBtnForPush, logoutBtn;
    ObjectRef checkIconForBgm, checkIconForEffect, checkIconForPush;
};

}  // namespace game
