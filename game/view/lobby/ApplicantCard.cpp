/*
 * Builds the whole card in the constructor, in drawing order, from pictures, texts and buttons
 * placed at fixed positions. The special flag chooses which buttons are made and whether the
 * countdown text exists; the members of the other kind stay null, so test them or isSpecial before
 * use. No listeners are attached here: the card's holder reaches the buttons and the countdown
 * through the public members.
 */
#include "game/view/lobby/ApplicantCard.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;

namespace {

constexpr double kPixelScale = 6;
constexpr double kBoxX = 30;
constexpr double kInfoX = 180;
constexpr double kSecondColumnX = 280;
constexpr double kButtonsX = 476;
constexpr uint32_t kTextColor = 0x333333;

// The job's mini icon; media has the sound icon.
std::string jobIcon(const std::string& job) {
    if (job == "design") return "designIconMini";
    if (job == "coding") return "codingIconMini";
    if (job == "creative") return "creativeIconMini";
    // Any job other than the three above, an empty one included, ends up here.
    return "soundIconMini";
}

}  // namespace

ApplicantCard::ApplicantCard(const Applicant& a, bool special) : isSpecial(special) {
    setName(special ? "specialApplicantCard" : "applicantCard");
    addPicture("placeArea" + std::to_string(a.personalityIdx), kPixelScale, kBoxX, 0);
    // Added after the ground and before the portrait, because later children are drawn over
    // earlier ones.
    if (special) addPicture("placeAreaSpecialFrame", kPixelScale, kBoxX, 0);
    addPicture("staff" + a.staffId + "_01", kPixelScale, kBoxX + 21, 12);
    addPicture("level1", 1, kBoxX + 8, 9);
    // A grade outside 1 to 5 shows no star, and no texture is asked for it.
    if (a.rare >= 1 && a.rare <= 5)
        addPicture("charStar" + std::to_string(a.rare), 1, kBoxX + 26, 114);
    addPicture(jobIcon(a.job), 1, kBoxX + 102, 100);

    auto name = addText(a.name, kInfoX, 6, 180, 26);
    // Keeps a long name within its 180 units, ending at 360, short of the countdown that starts at
    // 376.
    name->setAutoScale(true);
    addText("(" + a.personality + ")", kInfoX, 40, 180, 20);
    struct Ability {
        const char* icon;
        int32_t value;
        double x, y;
    };
    // Two columns by two rows. A value starts 34 right of its icon and is 60 wide, so the first
    // column ends at 274, before the second begins at 280.
    for (const Ability& ability : {Ability{"codingIconMini", a.coding, kInfoX, 76},
                                   Ability{"creativeIconMini", a.creative, kSecondColumnX, 76},
                                   Ability{"soundIconMini", a.media, kInfoX, 108},
                                   Ability{"designIconMini", a.design, kSecondColumnX, 108}}) {
        addPicture(ability.icon, 1, ability.x, ability.y);
        addText(std::to_string(ability.value), ability.x + 34, ability.y, 60, 22);
    }

    if (special) {
        // This sets just the label from the text pack; the reference is kept so that the remaining
        // time can be written later. The field spans x 376 to 626, above the buttons, which is why
        // they start lower than on a waiting applicant's card.
        ramainTimeForSpecialText =
            addText(Root::SYS_TXT["REMAIN_TIME_SPECIAL"], kSecondColumnX + 96, 6, 250, 18);
        ramainTimeForSpecialText->setName("ramainTimeForSpecialText");
        hireApplicantBtn = addButton("hireApplicantBtn", kButtonsX, 30);
        refreshSpecialBtn = addButton("refreshSpecialBtn", kButtonsX, 86);
    } else {
        hireApplicantBtn = addButton("hireApplicantBtn", kButtonsX, 12);
        removeApplicantBtn = addButton("removeApplicantBtn", kButtonsX, 76);
    }
}

// The picture takes its texture's name, so a child can be found by it, and it lets touches
// through.
void ApplicantCard::addPicture(const std::string& name, double scale, double x, double y) {
    auto image = makeRef<Image>(Root::texture(name));
    image->setName(name);
    image->setScale(scale);
    image->setPosition(x, y);
    image->setTouchable(false);
    addChild(image);
}

// Size 26 gives a field 39 high. The field is returned so that the caller can name it or turn on
// scaling.
Ref<TextField> ApplicantCard::addText(const std::string& text, double x, double y, double width,
                                      double size) {
    // A line and a half of the size: room for the tallest face's lines.
    auto field =
        makeRef<TextField>(width, size * 1.5, text, AppSettings::fontName, size, kTextColor);
    field->setHAlign(HAlign::Left);
    field->setPosition(x, y);
    field->setTouchable(false);
    addChild(field);
    return field;
}

// The name serves as both the texture to load and the child's name, so renaming one changes the
// other.
Ref<Button> ApplicantCard::addButton(const std::string& name, double x, double y) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

}  // namespace game
