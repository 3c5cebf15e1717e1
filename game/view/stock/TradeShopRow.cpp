#include "game/view/stock/TradeShopRow.hpp"

#include <array>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeShopOffers.hpp"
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

constexpr uint32_t kEvenRow = 0x2A9DC2;
constexpr uint32_t kOddRow = 0x1B7B9A;
constexpr uint32_t kGold = 0xF8B500;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kPictureX = 24;
constexpr double kPictureY = 40;
constexpr double kPixelScale = 6;
// The texts start this far right of the picture's left edge.
constexpr double kTextIndent = 134;
constexpr double kTextWidth = 640 - kPictureX - kTextIndent - 10;

// The runs of spaces in the title line and the cost line leave room for the money and chip
// icons, which are drawn into them.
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
    double moneyX, moneyY, chipX, chipY, descriptionY;
};
constexpr IconPlaces kJapaneseIcons{340, 0, 280, 127, 102};
constexpr IconPlaces kKoreanIcons{290, -2, 268, 117, 84};

Ref<Image> picture(const std::string& name, double scale, double x, double y) {
    auto image = makeRef<Image>(Root::texture(name));
    image->setName(name);
    image->setTouchable(false);
    image->setScale(scale);
    image->setPosition(x, y);
    return image;
}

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
    auto figure = picture(staff, kPixelScale, kPictureX, kPictureY);
    auto shadow = picture("shadow", 1, 0, 0);
    shadow->setPosition(kPictureX + (figure->width() - shadow->width()) / 2,
                        kPictureY + figure->height() - shadow->height() / 2);
    addChild(shadow);
    // The top offer's glow lies behind the figure, so that he stands out of it.
    if (row == 0) {
        auto shining = picture("shining", 0.9, 0, 0);
        shining->setPosition(kPictureX + (figure->width() - shining->width()) / 2,
                             kPictureY + (figure->height() - shining->height()) / 2);
        addChild(shining);
    }
    addChild(figure);

    const double textX = kPictureX + kTextIndent;
    titleText = text("tradeShopTitle", texts.title, 36, 26, kGold);
    // One line: its runs of spaces hold the money icon's place; a wide font shrinks to fit.
    titleText->setWordWrap(false);
    titleText->setAutoScale(true);
    titleText->setPosition(textX, kPictureY - 4);
    addChild(titleText);
    addChild(picture("moneyIcon", 1, kPictureX + icons.moneyX, kPictureY + icons.moneyY));
    addChild(picture("charStar" + std::to_string(offer.grade), 1.5, textX, kPictureY + 38));
    descriptionText = text("tradeShopDescription",
                           texts.beforeTakes + std::to_string(counts.takes) + texts.beforeLeft +
                               counts.left + "/" + counts.total,
                           120, 22, kWhite);
    descriptionText->setPosition(textX, kPictureY + icons.descriptionY);
    addChild(descriptionText);
    addChild(picture("chipIcon", 2, kPictureX + icons.chipX, kPictureY + icons.chipY));

    exchangeBtn = makeRef<platform::display::Button>(Root::texture("exchangeBtn"));
    exchangeBtn->setName("exchangeBtn" + std::to_string(row));
    exchangeBtn->setPosition(WIDTH - exchangeBtn->width() - 24,
                             HEIGHT - exchangeBtn->height() - 20);
    addChild(exchangeBtn);
    exchangeDefaultBtn = picture("exchangeDefaultBtn", 1, exchangeBtn->x(), exchangeBtn->y());
    exchangeDefaultBtn->setName("exchangeDefaultBtn" + std::to_string(row));
    addChild(exchangeDefaultBtn);

    const bool greyed = TradeShopOffers::isGreyed(row, counts.takes);
    exchangeBtn->setVisible(!greyed);
    exchangeDefaultBtn->setVisible(greyed);
}

}  // namespace game
