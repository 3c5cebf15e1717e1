#include "game/view/stock/TradeShopRow.hpp"

#include <array>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeShopOffers.hpp"
#include "game/view/component/Still.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

// Deep blues, on which the white and the gold words read.
constexpr uint32_t kEvenRow = 0x155B70;
constexpr uint32_t kOddRow = 0x0F4A5C;
constexpr uint32_t kGold = 0xFFD24A;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kPictureX = 24;
constexpr double kPictureY = 40;
constexpr double kPixelScale = 6;
// The texts start this far right of the picture's left edge.
constexpr double kTextIndent = 134;
constexpr double kTextWidth = 640 - kPictureX - kTextIndent - 10;
constexpr double kTitleGap = 8;
// A line of the 22-unit description.
constexpr double kLineHeight = 32;

// A run of spaces parts the name from the price in the title line, and the cost's word from its
// amount in the cost line: the money icon and the chip icon stand between them.
struct RowTexts {
    const char* title;
    const char* beforeTakes;
    const char* beforeLeft;
};
constexpr std::array<RowTexts, TradeShopOffers::ROWS> kJapanese{{
    {"★5 キキ  +                        1000万円",
     "敏感な開発者 \nスカウト費用:       x 10,000,000 \nスカウト可能回数: ", "/1 \n残った数: "},
    {"★4 ベラ  +                        500万円",
     "創作的なデザイナー \nスカウト費用:       x 5,000,000 \nスカウト可能回数: ",
     "/2 \n残った数: "},
    {"★4 パンプキン +            50万円",
     "敏感なメディア \nスカウト費用:       x 500,000 \nスカウト可能回数: ", "/3 \n残った数: "},
    {"★3 キャスパー +            5万円",
     "協調的なデザイナー \nスカウト費用:       x 50,000 \nスカウト可能回数: ", "/3 \n残った数: "},
}};
constexpr std::array<RowTexts, TradeShopOffers::ROWS> kKorean{{
    {"5성 키키    +               1,000만원",
     "창의적 미디어 \n스카우트 비용:       x 10,000,000 \n스카우트 가능 횟수: ",
     "/1 \n남은 수량: "},
    {"4성 벨라    +                500만원",
     "성실한 기획 \n스카우트 비용:       x 5,000,000 \n스카우트 가능 횟수: ", "/2 \n남은 수량: "},
    {"4성 펌킨    +                50만원",
     "창의적 코딩 \n스카우트 비용:       x 500,000 \n스카우트 가능 횟수: ", "/3 \n남은 수량: "},
    {"3성 캐스퍼  +              5만원",
     "활동적 기획 \n스카우트 비용:       x 50,000 \n스카우트 가능 횟수: ", "/3 \n남은 수량: "},
}};

// Where the icons sit from the picture's top left corner, per edition.
// The description starts where its cost line meets the chip icon's place.
struct IconPlaces {
    double moneyY, descriptionY;
};
constexpr IconPlaces kJapaneseIcons{0, 92};
constexpr IconPlaces kKoreanIcons{-2, 84};

Ref<TextField> text(const std::string& name, const std::string& content, double height, double size,
                    uint32_t colour) {
    auto field =
        makeRef<TextField>(kTextWidth, height, content, AppSettings::fontName, size, colour);
    field->setName(name);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    field->setTouchable(false);
    return field;
}

}  // namespace

TradeShopRow::TradeShopRow(int32_t row, const Counts& counts, bool japanese) : row(row) {
    const TradeShopOffer& offer = TradeShopOffers::rows()[static_cast<size_t>(row)];
    const RowTexts& texts = (japanese ? kJapanese : kKorean)[static_cast<size_t>(row)];
    const IconPlaces& icons = japanese ? kJapaneseIcons : kKoreanIcons;

    auto back = makeRef<platform::display::Quad>(WIDTH, HEIGHT, row % 2 == 0 ? kEvenRow : kOddRow);
    back->setTouchable(false);
    addChild(back);

    const std::string staff = "staff" + std::to_string(offer.staffId) + "_01";
    auto figure = still(staff, kPixelScale, kPictureX, kPictureY);
    auto shadow = still("shadow", 1, 0, 0);
    shadow->setPosition(kPictureX + (figure->width() - shadow->width()) / 2,
                        kPictureY + figure->height() - shadow->height() / 2);
    addChild(shadow);
    // The top offer's glow lies behind the figure, so that he stands out of it.
    if (row == 0) {
        auto shining = still("shining", 0.9, 0, 0);
        shining->setPosition(kPictureX + (figure->width() - shining->width()) / 2,
                             kPictureY + (figure->height() - shining->height()) / 2);
        addChild(shining);
    }
    addChild(figure);

    const double textX = kPictureX + kTextIndent;
    // The name, the money icon right after it, then the price: one size in every row.
    const std::string title = texts.title;
    const size_t gap = title.find("   ");
    titleText = text("tradeShopTitle", title.substr(0, gap), 40, 26, kGold);
    titleText->setWordWrap(false);
    titleText->setPosition(textX, kPictureY - 4);
    addChild(titleText);
    auto money = still("moneyIcon", 1, 0, kPictureY + icons.moneyY);
    money->setX(textX + titleText->textBounds().right() + kTitleGap);
    addChild(money);
    const size_t priceAt = title.find_first_not_of(' ', gap);
    auto price = text("tradeShopPrice", priceAt == std::string::npos ? "" : title.substr(priceAt),
                      40, 26, kGold);
    price->setWordWrap(false);
    price->setPosition(money->x() + money->width() + kTitleGap, kPictureY - 4);
    price->setSize(WIDTH - price->x() - 10, 40);
    addChild(price);
    addChild(still("charStar" + std::to_string(offer.grade), 1.5, textX, kPictureY + 38));
    // The staff member's kind, the cost with the chip icon, then the hires and what is left.
    const std::string lines = texts.beforeTakes;
    const size_t kindEnd = lines.find('\n');
    const size_t costEnd = lines.find('\n', kindEnd + 1);
    const double top = kPictureY + icons.descriptionY;
    auto kindLine = text("tradeShopKind", lines.substr(0, kindEnd), kLineHeight, 22, kWhite);
    kindLine->setPosition(textX, top);
    addChild(kindLine);
    const std::string cost = lines.substr(kindEnd + 1, costEnd - kindEnd - 1);
    const size_t costGap = cost.find("   ");
    auto costWord = text("tradeShopCost", cost.substr(0, costGap), kLineHeight, 22, kWhite);
    costWord->setWordWrap(false);
    costWord->setPosition(textX, top + kLineHeight);
    addChild(costWord);
    auto chip = still("chipIcon", 2, 0, 0);
    chip->setPosition(textX + costWord->textBounds().right() + kTitleGap,
                      top + kLineHeight + (kLineHeight - chip->height()) / 2);
    addChild(chip);
    auto amount = text("tradeShopCostAmount", cost.substr(cost.find_first_not_of(' ', costGap)),
                       kLineHeight, 22, kWhite);
    amount->setWordWrap(false);
    amount->setX(chip->x() + chip->width() + kTitleGap);
    amount->setY(top + kLineHeight);
    amount->setSize(WIDTH - amount->x() - 10, kLineHeight);
    addChild(amount);
    descriptionText = text("tradeShopDescription",
                           lines.substr(costEnd + 1) + std::to_string(counts.takes) +
                               texts.beforeLeft + counts.left + "/" + counts.total,
                           2 * kLineHeight, 22, kWhite);
    descriptionText->setPosition(textX, top + 2 * kLineHeight);
    addChild(descriptionText);

    exchangeBtn = makeRef<platform::display::Button>(Root::texture("exchangeBtn"));
    exchangeBtn->setName("exchangeBtn" + std::to_string(row));
    exchangeBtn->setPosition(WIDTH - exchangeBtn->width() - 24,
                             HEIGHT - exchangeBtn->height() - 20);
    addChild(exchangeBtn);
    exchangeDefaultBtn = still("exchangeDefaultBtn", 1, exchangeBtn->x(), exchangeBtn->y());
    exchangeDefaultBtn->setName("exchangeDefaultBtn" + std::to_string(row));
    addChild(exchangeDefaultBtn);

    const bool greyed = TradeShopOffers::isGreyed(row, counts.takes);
    exchangeBtn->setVisible(!greyed);
    exchangeDefaultBtn->setVisible(greyed);
}

}  // namespace game
