/*
 * Builds the popup once, from back to front: dimmed ground, frame, white panel, rule, texts,
 * chart, and last the layer with the buttons. Afterwards nothing is rebuilt; the later calls only
 * swap visibilities or rewrite the remaining-shares line. The figures come from
 * CompanyDetailFigures, while this code places and colours them. The popup works on its own copy
 * of the company, so a purchase has to be told to it through addSold().
 */
#include "game/view/stock/CompanyDetailPopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::HAlign;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kDimAlpha = 0.3;
constexpr double kPanelInset = 6;
// With the frame at 50, 240 the rule starts at x 64, y 328; the chart and most texts are placed
// from it, so moving the frame moves them along.
constexpr double kRuleX = CompanyDetailPopup::FRAME_X + 14;
constexpr double kRuleY = CompanyDetailPopup::FRAME_Y + 88;
constexpr double kRuleWidth = 512, kRuleHeight = 6;
// The chart's three guide lines, 100 apart, and its bars standing on the lowest.
constexpr double kLinesX = kRuleX + 30;
// 328 + 62 = 390, so the guide lines lie at y 390, 490 and 590.
constexpr double kTopLineY = kRuleY + 62;
constexpr double kLineWidth = 480, kLineHeight = 2;
constexpr uint32_t kLineColor = 0xCCCCCC;
constexpr double kBarWidth = 14;
// 94 - 38 = 56, exactly the left edge of the white panel (50 + 6).
constexpr double kLabelX = kLinesX - 38;
constexpr double kButtonsY = CompanyDetailPopup::FRAME_Y + 410;
constexpr uint32_t kAttendanceColor = 0x666666;
constexpr double kIconScale = 2;

Ref<TextField> text(const char* name, double x, double y, double w, double h, double size,
                    uint32_t color, HAlign align, const std::string& content) {
    auto field = makeRef<TextField>(w, h, content, AppSettings::fontName, size, color);
    field->setName(name);
    field->setHAlign(align);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x, y);
    return field;
}

Ref<Quad> quad(double x, double y, double w, double h, uint32_t color) {
    auto made = makeRef<Quad>(w, h, color);
    made->setPosition(x, y);
    made->setTouchable(false);
    return made;
}

Ref<Button> button(const char* picture, const char* name, double x, double y, double scale = 1) {
    auto made = makeRef<Button>(Root::texture(picture));
    made->setName(name);
    made->setScale(scale);
    made->setPosition(x, y);
    return made;
}

}  // namespace

CompanyDetailPopup::CompanyDetailPopup(Company company, bool favoritesVariant, double stageHeight)
    : company_(std::move(company)) {
    setName("companyDetail");
    auto dim = quad(0, 0, AppSettings::width, stageHeight, 0x000000);
    dim->setAlpha(kDimAlpha);
    // quad() switches touch off; the dim needs it on to catch the taps that would otherwise reach
    // the window beneath.
    dim->setTouchable(true);
    addChild(dim);
    addChild(quad(FRAME_X, FRAME_Y, FRAME_WIDTH, FRAME_HEIGHT, FRAME_COLOR));
    // Inset by 6 on each side, the white panel measures 528 by 488 and leaves the frame colour
    // showing as a border.
    addChild(quad(FRAME_X + kPanelInset, FRAME_Y + kPanelInset, FRAME_WIDTH - 2 * kPanelInset,
                  FRAME_HEIGHT - 2 * kPanelInset, 0xFFFFFF));
    addChild(quad(kRuleX, kRuleY, kRuleWidth, kRuleHeight, FRAME_COLOR));

    stockTitleText_ = text("stockTitleText", kRuleX + 4, FRAME_Y + 14, 400, 30, 22, 0x000000,
                           HAlign::Left, company_.name);
    addChild(stockTitleText_);
    const PriceLine line = CompanyDetailFigures::priceLine(company_.price, company_.change);
    stockNumText_ = text("stockNumText", kRuleX + 4, FRAME_Y + 44, 420, 40, 30, line.color,
                         HAlign::Left, line.text);
    addChild(stockNumText_);
    drawChart();

    detailSprite_ = makeRef<Sprite>();
    detailSprite_->setName("detailButtons");
    addChild(detailSprite_);
    infoBtn_ = button("infoBtn", "infoBtn", FRAME_X + FRAME_WIDTH - 110, FRAME_Y + 30);
    detailSprite_->addChild(infoBtn_);
    loginInfoText_ = text("loginInfoText", FRAME_X + 250, kRuleY + 12, 270, 30, 22,
                          kAttendanceColor, HAlign::Right, company_.attendance);
    loginInfoText_->setVisible(false);
    detailSprite_->addChild(loginInfoText_);
    soldAmountText_ =
        text("soldAmountText", kRuleX + 4, kRuleY + 12, 250, 30, 22, 0x000000, HAlign::Left, "");
    detailSprite_->addChild(soldAmountText_);
    // Fills the line just made; soldAmountText_ must exist before this call.
    refreshRemainText();

    const char* buyButtons[3] = {"buyStockBtn", "buy10StockBtn", "buy50StockBtn"};
    // The buttons land at x 70, 210 and 350, left of the favourite icon at 514. Each takes its
    // picture's name as its own, which tells them apart for whoever hears the layer's taps.
    for (int i = 0; i < 3; ++i)
        detailSprite_->addChild(
            button(buyButtons[i], buyButtons[i], kRuleX + 6 + 140 * i, kButtonsY));
    defaultFavoriteRegBtn_ =
        button("defaultFavoriteIcon", "defaultFavoriteRegBtn", kRuleX + 450, kButtonsY, kIconScale);
    favoriteRegBtn_ =
        button("checkedFavoriteIcon", "favoriteRegBtn", kRuleX + 450, kButtonsY, kIconScale);
    // Both icons share one place and exactly one is visible. The favourites variant shows the
    // registered icon even if isFavorite is false.
    const bool registered = favoritesVariant || company_.isFavorite;
    defaultFavoriteRegBtn_->setVisible(!registered);
    favoriteRegBtn_->setVisible(registered);
    detailSprite_->addChild(defaultFavoriteRegBtn_);
    detailSprite_->addChild(favoriteRegBtn_);
    auto close = button("closeBtn", "closeBtnOnStock", 0, 0);
    // The button's size is known only once it is made. Half of it is taken off so that its centre
    // sits on the frame's top right corner, 590, 240: a button of 60 by 60 would go to 560, 210.
    close->setPosition(FRAME_X + FRAME_WIDTH - close->width() / 2, FRAME_Y - close->height() / 2);
    detailSprite_->addChild(close);
}

// Draws the guide lines first, so that the bars stand in front of them.
void CompanyDetailPopup::drawChart() {
    for (int line = 0; line < 3; ++line)
        addChild(quad(kLinesX, kTopLineY + 100 * line, kLineWidth, kLineHeight, kLineColor));
    const PriceChart chart = CompanyDetailFigures::chart(company_.recentPrices);
    const double bottomY = kTopLineY + 200;
    for (size_t i = 0; i < chart.heights.size(); ++i) {
        const double h = chart.heights[i];
        // The first height stands rightmost and each next one 50 further left: x 526, 476, 426 and
        // so on. Since y grows downwards, a bar of height 80 starts at 590 - 80 = 510 and ends on
        // the lowest line.
        chartQuadArray_[i] = quad(kLinesX + 482 - 50.0 * static_cast<double>(i + 1), bottomY - h,
                                  kBarWidth, h, BAR_COLOR);
        addChild(chartQuadArray_[i]);
    }
    // The lowest line is labelled with half the average, not with zero, and the middle line with
    // the average itself: for an average of 1000 they read 500 and 1000.
    zeroTextForChart_ = text("zeroTextForChart", kLabelX, bottomY + 4, 200, 22, 16, 0x000000,
                             HAlign::Left, NumberFormat::style1(chart.average / 2));
    avgTextForChart_ = text("avgTextForChart", kLabelX, kTopLineY + 100 - 22, 200, 22, 16, 0x000000,
                            HAlign::Left, NumberFormat::style1(chart.average));
    addChild(zeroTextForChart_);
    addChild(avgTextForChart_);
}

int64_t CompanyDetailPopup::remainAmount() const {
    return CompanyDetailFigures::remainAmount(company_.ownerExp, company_.soldToday);
}

// Changes only this popup's copy; the amount left is worked out anew from the raised soldToday.
void CompanyDetailPopup::addSold(int64_t amount) {
    company_.soldToday += amount;
    refreshRemainText();
}

void CompanyDetailPopup::refreshRemainText() {
    soldAmountText_->setText(Root::SYS_TXT["STOCK_REMAIN_NUM_TODAY"] +
                             NumberFormat::style1(remainAmount()));
}

void CompanyDetailPopup::showRegistered() {
    defaultFavoriteRegBtn_->setVisible(false);
    favoriteRegBtn_->setVisible(true);
}

// The info button disappears with the reveal, so it cannot be tapped a second time in this popup.
void CompanyDetailPopup::revealAttendance() {
    infoBtn_->setVisible(false);
    loginInfoText_->setVisible(true);
}

}  // namespace game
