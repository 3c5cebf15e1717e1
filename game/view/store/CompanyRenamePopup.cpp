/*
 * Lays the rename controls out on the shared frame once, in the constructor; after that it just
 * passes taps on. Each button carries its own Press value to the owner's callback, without the
 * text, so the owner reads the name through typedName() when a press arrives. No name is checked
 * here: the three answer lines are built hidden, and showing one is left to the code that holds
 * the popup.
 */
#include "game/view/store/CompanyRenamePopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/FontWeight.hpp"
#include "game/view/InputCharacters.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::HAlign;
using platform::display::TextField;

namespace {

constexpr double kInset = 30;
constexpr double kTitleTop = 24;
constexpr double kInputTop = 90;
constexpr double kInputWidth = 320;
constexpr double kInputHeight = 56;
constexpr double kInputFontSize = 28;
constexpr double kLinesTop = 162;
constexpr double kLineSize = 20;
constexpr double kChangeTop = 212;
constexpr uint32_t kInputBoxColor = 0xFFFFFF;

}  // namespace

CompanyRenamePopup::CompanyRenamePopup(const Layout& layout, OnPress onPress)
    : StorePopupFrame(layout, PANEL_WIDTH, PANEL_HEIGHT), onPress_(std::move(onPress)) {
    setName("companyRenamePopup");
    const double left = panelLeft(), top = panelTop();
    // Makes one tap handler per Press value. The callback may take the popup off the stage and
    // drop the last reference to it, which would destroy onPress_ in the middle of its own call,
    // so `keep` holds the popup until the handler returns. The stored closure captures the plain
    // pointer instead: a Ref there would make the popup own itself through its buttons.
    auto report = [this](Press press) {
        return [this, press] {
            Ref<CompanyRenamePopup> keep(this);
            if (onPress_) onPress_(press);
        };
    };

    auto title =
        makeRef<TextField>(PANEL_WIDTH - 2 * kInset, 44, Root::SYS_TXT["STORE_TOP_TITLE_RENAME"],
                           AppSettings::fontName, 30, 0x000000);
    title->setName("renameTitle");
    FontWeight::embolden(*title);
    title->setAutoScale(true);
    title->setTouchable(false);
    title->setPosition(left + kInset, top + kTitleTop);
    addChild(title);

    input_ = makeRef<platform::ui::TextInput>(kInputWidth, kInputHeight);
    input_->setName("companyNameInput");
    input_->setMaxChars(NAME_MAX_CHARS);
    input_->setRestrict(InputCharacters::isNameCharacter);
    input_->setBackgroundSkin(
        makeRef<platform::display::Quad>(kInputWidth, kInputHeight, kInputBoxColor));
    input_->textField().setFontName(AppSettings::fontName);
    input_->textField().setFontSize(kInputFontSize);
    input_->textField().setColor(0x000000);
    input_->setPosition(left + kInset, top + kInputTop);
    addChild(input_);

    auto check = addButton("duplicateCheckBtn", 0, 0, report(Press::Check));
    // The button's size comes from its picture, so it is created at 0, 0 and placed once it can be
    // measured: right edge on the panel's inset, middle level with the input's middle.
    check->setPosition(left + PANEL_WIDTH - kInset - check->width(),
                       top + kInputTop + (kInputHeight - check->height()) / 2);

    // All three lines occupy the same rectangle. Showing one does not hide the others, so the
    // previous answer has to be hidden first or the texts overlap.
    taken_ = addLine("duplicateShowText", "ERR_DUP_COM_NAME");
    enterName_ = addLine("duplicateShowText2", "INPUT_NEW_COM_NAME");
    free_ = addLine("duplicateShowText3", "AVAIL_COM_NAME");

    auto change = addButton("changeBtn", 0, top + kChangeTop, report(Press::Change));
    change->setX(left + (PANEL_WIDTH - change->width()) / 2);
    addCloseButton(report(Press::Cancel));
}

const std::string& CompanyRenamePopup::typedName() const {
    return input_->text();
}

CompanyRenamePopup::Line CompanyRenamePopup::addLine(const char* name, const char* textKey) {
    auto line = makeRef<TextField>(PANEL_WIDTH - 2 * kInset, 34, Root::SYS_TXT[textKey],
                                   AppSettings::fontName, kLineSize, LINE_COLOR);
    line->setName(name);
    line->setHAlign(HAlign::Center);
    line->setAutoScale(true);
    line->setTouchable(false);
    // The 34 high line runs from 162 to 196 below the panel's top, which leaves 16 units to the
    // input above (90 + 56 = 146) and 16 to the change button at 212.
    line->setPosition(panelLeft() + kInset, panelTop() + kLinesTop);
    line->setVisible(false);
    addChild(line);
    return line;
}

}  // namespace game
