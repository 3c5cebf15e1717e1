#pragma once
// The detail of one company of the share market, over the stock window: its name, its price
// line, its owner's attendance behind the info button, the shares still for sale today, the
// chart of its nine recent prices, the three buy buttons, the favourite icons and the close
// button. The buttons lie in one layer whose taps the owner hears; the popup itself only shows
// what it is told.
#include <array>
#include <cstdint>
#include <string>

#include "game/market/CompanyDetailFigures.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class CompanyDetailPopup : public platform::display::Sprite {
public:
    // What the popup shows of the company, read from its list row when it opens.
    struct Company {
        std::string id;
        std::string name;
        int64_t price = 0;
        int64_t change = 0;
        std::string recentPrices;
        bool isFavorite = false;
        // The attendance text the info button reveals.
        std::string attendance;
        int64_t ownerExp = 0;
        int64_t soldToday = 0;
    };

    static constexpr double FRAME_X = 50, FRAME_Y = 240, FRAME_WIDTH = 540, FRAME_HEIGHT = 500;
    static constexpr uint32_t FRAME_COLOR = 0xCCC6B3;
    static constexpr uint32_t BAR_COLOR = 0x0B8A0C;

    // `favoritesVariant`: the registered icon only, which removes the favourite.
    CompanyDetailPopup(Company company, bool favoritesVariant, double stageHeight);

    const Company& company() const { return company_; }
    int64_t remainAmount() const;
    // A purchase of `amount` shares went through: the remaining line follows.
    void addSold(int64_t amount);
    // After a successful register.
    void showRegistered();
    // After the fee is paid.
    void revealAttendance();

    platform::display::Sprite& buttons() { return *detailSprite_; }
    const platform::display::TextField& titleText() const { return *stockTitleText_; }
    const platform::display::TextField& priceText() const { return *stockNumText_; }
    const platform::display::TextField& loginInfoText() const { return *loginInfoText_; }
    const platform::display::TextField& soldAmountText() const { return *soldAmountText_; }
    const platform::display::TextField& avgText() const { return *avgTextForChart_; }
    const platform::display::TextField& zeroText() const { return *zeroTextForChart_; }
    const platform::display::Button& infoButton() const { return *infoBtn_; }
    const platform::display::Button& defaultFavoriteButton() const {
        return *defaultFavoriteRegBtn_;
    }
    const platform::display::Button& registeredFavoriteButton() const { return *favoriteRegBtn_; }
    double barHeight(int bar) const { return chartQuadArray_[static_cast<size_t>(bar)]->height(); }

private:
    void drawChart();
    void refreshRemainText();

    Company company_;
    platform::core::Ref<platform::display::Sprite> detailSprite_;
    platform::core::Ref<platform::display::TextField> stockTitleText_, stockNumText_,
        loginInfoText_, soldAmountText_, zeroTextForChart_, avgTextForChart_;
    platform::core::Ref<platform::display::Button> infoBtn_, defaultFavoriteRegBtn_,
        favoriteRegBtn_;
    std::array<platform::core::Ref<platform::display::Quad>, PriceChart::BARS> chartQuadArray_;
};

}  // namespace game
