/*
 * Shows one staff member on a card made of two layers of content. The constructor builds the fixed
 * ground and the close button once; setStaffID puts everything that depends on the member into a
 * single sprite, which it replaces as a whole, so it can be called again for another id. Positions
 * are measured from the popup's origin, with the panel starting at PANEL_X.
 */
#include "game/view/grid/PictureBookStaffPopup.hpp"

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr uint32_t kFrameColor = 0xCCC6B3;
constexpr uint32_t kFaceColor = 0xFFFFFF;
constexpr uint32_t kStoryColor = 0x47443E;
constexpr double kInset = 6;

Ref<Image> picture(platform::display::Sprite& on, const std::string& name, double scale, double x,
                   double y) {
    auto image = still(name, scale, x, y);
    on.addChild(image);
    return image;
}

// Text is scaled to fit its box, so a long name doesn't spill over. The field is returned
// unplaced, and the caller must set its position.
Ref<TextField> line(platform::display::Sprite& on, const std::string& name, const std::string& text,
                    double width, double height, double size, uint32_t colour, HAlign align) {
    auto field = makeRef<TextField>(width, height, text, AppSettings::fontName, size, colour);
    field->setName(name);
    field->setHAlign(align);
    field->setAutoScale(true);
    field->setTouchable(false);
    on.addChild(field);
    return field;
}

}  // namespace

PictureBookStaffPopup::PictureBookStaffPopup() {
    setName("pictureBookStaffPopup");
    auto frame = makeRef<Quad>(PANEL_WIDTH, PANEL_HEIGHT, kFrameColor);
    frame->setPosition(PANEL_X, 0);
    addChild(frame);
    // The face is 528 by 488 at 56, 6, which leaves the frame visible as a border 6 units wide.
    auto face = makeRef<Quad>(PANEL_WIDTH - 2 * kInset, PANEL_HEIGHT - 2 * kInset, kFaceColor);
    face->setPosition(PANEL_X + kInset, kInset);
    addChild(face);
    auto storyBack = makeRef<Quad>(512, 190, kFrameColor);
    // 512 wide from 64 ends at 576, leaving 14 units to the panel's edge on both sides.
    storyBack->setPosition(64, 296);
    addChild(storyBack);

    auto close = makeRef<platform::display::Button>(Root::texture("closeBtn"));
    close->setName("closeBtn");
    // Puts the button's centre on the face's top right corner at 584, 6, whatever the size of its
    // texture.
    close->setPosition(PANEL_X + PANEL_WIDTH - kInset - close->width() / 2,
                       -close->height() / 2 + kInset);
    // The popup doesn't remove itself; whoever listens for "close" has to take it down.
    close->addEventListener(Event::TRIGGERED, [this](Event&) { dispatchEventWith("close"); });
    addChild(close);
}

void PictureBookStaffPopup::setStaffID(const std::string& id) {
    if (filled_) filled_->removeFromParent(true);
    filled_ = makeRef<platform::display::Sprite>();
    // The story's scroller lies inside this sprite and needs its touches.
    filled_->setTouchable(true);
    // With the four fixed children in place the index is 3, just below the close button. The
    // button must stay the last child for this to hold.
    addChildAt(filled_, numChildren() - 1);
    auto& card = *filled_;
    // The row may lack a name, job, personality or story; each then falls back to an empty string.
    const StaffTableRow row = StaffTableRow::of(id);

    // The CEO's rows carry the edition's placeholder name; the card shows the player's own CEO.
    std::string name = row.name.value_or("");
    // Without player data or a CEO name in it, the table's own name stays.
    if (name == Root::SYS_TXT["VOVOR"] && CacheSaveData::gamerData)
        name = CacheSaveData::gamerData->ceoName.value_or(name);
    line(card, "staffName", name, PANEL_WIDTH, 36, 30, 0x000000, HAlign::Center)
        ->setPosition(PANEL_X, 18);

    // The box is kept because the personality line is placed 5 units below its bottom edge.
    auto box = picture(card, "placeArea", 7, 240, 55);
    picture(card, "staff" + id + "_01", 7, 264, 67);
    picture(card, "charStar" + std::to_string(row.rare), 1.1, 252, 59);
    picture(card, StaffPictures::jobIconMini(row.job.value_or("")), 1.1, 354, 169);
    line(card, "staffPersonal", row.personality.value_or(""), 300, 30, 24, 0x000000, HAlign::Center)
        ->setPosition(170, box->y() + box->height() + 5);

    // Coding, creative, media, design: the order the staff window shows them in.
    struct Ability {
        const char* icon;
        int32_t value;
        double x;
        const char* name;
    };
    // Columns are 124 apart and a value starts 46 right of its icon, so the last one runs from 508
    // to 578, inside the panel's right edge at 590.
    for (const Ability& a : {Ability{"codingIcon", row.coding, 90, "codingValue"},
                             Ability{"creativeIcon", row.creative, 214, "creativeValue"},
                             Ability{"soundIcon", row.media, 338, "mediaValue"},
                             Ability{"designIcon", row.design, 462, "designValue"}}) {
        picture(card, a.icon, 1, a.x, 242);
        line(card, a.name, std::to_string(a.value), 70, 30, 24, 0x000000, HAlign::Left)
            ->setPosition(a.x + 46, 242 + 11);
    }

    auto storyArea = makeRef<platform::ui::ScrollContainer>(512, 176);
    storyArea->setName("storyArea");
    storyArea->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    storyArea->setPosition(76, 305);
    auto story = makeRef<TextField>(500, 176, row.story.value_or(""), AppSettings::fontName, 22,
                                    kStoryColor);
    story->setName("staffStory");
    story->setHAlign(HAlign::Left);
    story->setVAlign(VAlign::Top);
    story->setWordWrap(true);
    story->setTouchable(false);
    // Scaling is off so that a long story keeps its letter size and is measured at its real
    // height. A text 300 high gets a field of 340, which scrolls by 164 in the 176 high area; one
    // of 100 gets 140 and fits.
    story->setAutoScale(false);
    // Taller than the text by 40, so that its end scrolls clear.
    story->setSize(500, story->textBounds().height + 40);
    storyArea->addChild(story);
    card.addChild(storyArea);
}

}  // namespace game
