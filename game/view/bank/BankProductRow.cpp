/*
 * Builds one bank row whole in the constructor, the offer and the held state together, and
 * afterwards only switches its pieces on and off. The constructor picks no state, so show has to
 * run before the row makes sense on screen. Children go in from back to front: background, offer
 * lines, cover, amount due and countdown, gauge, buttons. Later calls of show reuse them and
 * change just their visibility, the countdown's text and the bar's width.
 */
#include "game/view/bank/BankProductRow.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/FontWeight.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::TextField;

namespace {

constexpr double kTextX = 24;
constexpr double kTextWidth = 400;
constexpr double kButtonX = 430;
constexpr double kButtonY = 190;
constexpr double kGaugeScale = 2;
constexpr double kGaugeX = 24;
constexpr double kGaugeY = 196;
constexpr uint32_t kInk = 0x3A3A3A;
constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF4A3D;

// Names of a product's pieces: the loan's bare, the deposit's and the investment's numbered.
std::string numbered(const std::string& name, int32_t productNum) {
    // For example "requestLoanBtn" stays bare for product 1 and becomes "requestLoanBtn2" for
    // product 2.
    return productNum == 1 ? name : name + std::to_string(productNum);
}

}  // namespace

BankProductRow::BankProductRow(int32_t product, const Lines& lines) : productNum(product) {
    setName(numbered("bankProductRow", product));
    if (auto back = picture("projectListBackImg", 0, 0)) back->setHeight(HEIGHT);
    // The offer's lines, which the cover of a held product hides whole.
    face_ = makeRef<Sprite>();
    face_->setName(numbered("bankProductFace", product));
    face_->setTouchable(false);
    addChild(face_);
    FontWeight::embolden(*line(lines.name, 14, 26, kInk, *face_));
    // A field is 10 higher than its font size, so these lines are 32 high and, starting 34 apart,
    // do not overlap.
    line(lines.amount, 56, 22, kInk, *face_);
    line(lines.rate, 90, 22, kInk, *face_);
    line(lines.term, 124, 22, kInk, *face_);
    line(lines.payback, 158, 22, kInk, *face_);

    // Added after the offer's lines so that it draws over them. It is null when its texture is
    // missing, hence the tests here and in show.
    cover_ = picture("projectListCover", 0, 0);
    if (cover_) cover_->setHeight(HEIGHT);
    amountDue_ = line(lines.amountDue, 40, 24, kPaper);
    // Two lines: an overdue loan's extra interest follows its zero countdown.
    productCurrentRemainTime = line("", 86, 24, kRed);
    // The field becomes 600 - 2 * 24 = 552 wide and reaches from y 86 to 170, clear of the gauge
    // at 196.
    productCurrentRemainTime->setSize(WIDTH - 2 * kTextX, 84);
    FontWeight::embolden(*productCurrentRemainTime);
    productCurrentRemainTime->setName(numbered("productCurrentRemainTime", product));

    gauge_ = makeRef<Sprite>();
    gauge_->setScale(kGaugeScale);
    gauge_->setPosition(kGaugeX, kGaugeY);
    gauge_->setTouchable(false);
    addChild(gauge_);
    auto ground = makeRef<Image>(Root::texture("projectGageBackImg"));
    ground->setName(numbered("productGageBackImg", product));
    gauge_->addChild(ground);
    productGageBackImg = ground;
    auto bar = makeRef<Image>(Root::texture("projectRedGage"));
    bar->setName(numbered("productRedGage", product));
    // The gauge's scale doubles what lies inside it: this inset of 6 is 12 on the row, and a full
    // bar of 78 covers 156.
    bar->setPosition(6, 6);
    gauge_->addChild(bar);
    productRedGage = bar;

    requestBtn = button("requestBtn", numbered("requestLoanBtn", product));
    // The refs a product does not fill stay null, and show relies on that to skip them.
    if (product == 1) {
        repayBtn = button("repayBtn", "repayBtn");
    } else {
        const bool deposit = product == 2;
        completeBtn =
            button("immediateCompleteBtn", deposit ? "depositCompleteBtn" : "investCompleteBtn");
        getBtn = deposit ? button("getDepositBtn", "getDepositBtn")
                         : button("getInvestBtn", "getInvestBtn");
    }
}

// A loan's repay button serves both Running and Over, while the other products swap the complete
// button for the collect button. The width is in the gauge's own units, before its scale.
void BankProductRow::show(Shown shown, const std::string& countdown, double gaugeWidth,
                          bool gaugeShown) {
    const bool held = shown != Shown::Offer;
    face_->setVisible(!held);
    // The casts give the list a single element type.
    for (DisplayObject* piece : {cover_.get(), static_cast<DisplayObject*>(amountDue_.get()),
                                 static_cast<DisplayObject*>(productCurrentRemainTime.get())})
        if (piece) piece->setVisible(held);
    gauge_->setVisible(held && gaugeShown);
    productCurrentRemainTime->setText(countdown);
    productRedGage->setWidth(gaugeWidth);
    requestBtn->setVisible(!held);
    if (repayBtn) repayBtn->setVisible(held);
    if (completeBtn) completeBtn->setVisible(shown == Shown::Running);
    if (getBtn) getBtn->setVisible(shown == Shown::Over);
}

// Returns null and adds nothing when the texture is missing, so a caller tests the result before
// using it.
Ref<DisplayObject> BankProductRow::picture(const std::string& name, double x, double y) {
    auto texture = Root::texture(name);
    if (!texture) return nullptr;
    auto image = makeRef<Image>(texture);
    image->setName(name);
    image->setPosition(x, y);
    image->setTouchable(false);
    addChild(image);
    return image;
}

Ref<TextField> BankProductRow::line(const std::string& text, double y, double size,
                                    uint32_t colour) {
    return line(text, y, size, colour, *this);
}

Ref<TextField> BankProductRow::line(const std::string& text, double y, double size, uint32_t colour,
                                    Sprite& into) {
    auto field =
        makeRef<TextField>(kTextWidth, size + 10, text, AppSettings::fontName, size, colour);
    field->setHAlign(HAlign::Left);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(kTextX, y);
    into.addChild(field);
    return field;
}

// Each button gets the same position, so show must leave just one visible.
Ref<Button> BankProductRow::button(const std::string& picture_, const std::string& name) {
    auto b = makeRef<Button>(Root::texture(picture_));
    b->setName(name);
    b->setPosition(kButtonX, kButtonY);
    addChild(b);
    return b;
}

}  // namespace game
