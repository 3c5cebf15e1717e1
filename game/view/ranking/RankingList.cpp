/*
 * Runs the ranking overlay: a header with the player's own place, three tabs, and a list filled
 * from the server. A tab picks one of three requests, which all pass through loadList; the
 * answer's parallel columns are joined into items and handed to the list. The player's own place
 * is fetched by a separate request. Answers may arrive after the overlay has been closed or
 * destroyed, so the callbacks hold weak references and the handlers check the terminated flag
 * before drawing.
 */
#include "game/view/ranking/RankingList.hpp"

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/LevelBands.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/utils/theme/LabelHelper.hpp"
#include "game/view/ranking/RankingListItemRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/UrlVariables.hpp"
#include "platform/ui/SlicedImage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::ui::SlicedImage;

namespace {

constexpr double kWidth = 640;
constexpr double kPixelScale = 6;
// The tabs end at 110 + 50 = 160, and the line below them is 6 thick, so it ends at 166. The list
// at 170 therefore leaves a gap of 4.
constexpr double kTabY = 110, kTabHeight = 50, kTabGap = 2;
constexpr double kListY = 170, kListBottomMargin = 10;
constexpr double kIconX = 220, kIconY = 32;
// The name and the price begin past the enlarged icon.
constexpr double kIconGap = 8;

// Gives 0 as long as no player data is there, so the header and the level request can still pick a
// band.
int64_t playerExp() {
    return CacheSaveData::gamerData
               ? LooseNumber::toInt64(CacheSaveData::gamerData->gamerExp.value_or(""))
               : 0;
}

std::string bandIcon(int64_t exp) {
    return PlayerLevels::titleIconName(LevelBands::expToLevelForUser(exp).gamerLevel);
}

// Turns one field of the answer into a list of plain texts. A field without text gives no items at
// all.
std::vector<std::string> column(const ServerAnswer& answer, const char* field) {
    std::vector<std::string> items;
    const std::string& text = answer.text(field);
    if (text.empty()) return items;
    // The text is split before it is unescaped, so a separator that is escaped inside a name stays
    // part of that name and can't shift the rows after it.
    for (const auto& item : ServerAnswer::split(text, ServerAnswer::ROW_SEPARATOR))
        items.push_back(platform::runtime::UrlVariables::unescape(item));
    return items;
}

// Columns may differ in length, and an index past the end gives an empty text. The fallback is
// static because a reference to it is returned; a reference to an item is good only as long as the
// vector lives.
const std::string& itemAt(const std::vector<std::string>& items, size_t i) {
    static const std::string none;
    return i < items.size() ? items[i] : none;
}

Ref<TextField> headerText(double x, double y, double width, double height, double size,
                          uint32_t color) {
    auto text = makeRef<TextField>(width, height, "", AppSettings::fontName, size, color);
    text->setPosition(x, y);
    text->setWordWrap(false);
    text->setTouchable(false);
    return text;
}

Ref<DisplayObject> tabSkin(const char* texture) {
    // Ends of 7 units around a middle band of 36: the ends keep their shape as the tab
    // stretches sideways.
    return SlicedImage::threeSlice(Root::texture(texture), 7, 36);
}

}  // namespace

RankingList::RankingList(double height) : height_(height) {
    setName("ranklist");
    // The white panel takes the touches meant for the window it covers.
    addChild(makeRef<Quad>(kWidth, height, 0xFFFFFF));
    // The header has to exist before the player's place is requested, since the answer writes into
    // rankText_ and rankIcon_.
    drawTopUI();
    loadMyRanking();
}

void RankingList::drawTopUI() {
    rankText_ = headerText(10, 40, 200, 34, 24, 0x000000);
    rankText_->setName("rankMyText");
    rankText_->setAutoScale(true);
    rankText_->setText(Root::SYS_TXT["RANKLIST_TITLE_MY"]);
    addChild(rankText_);
    // Hidden until the place arrives; the band's picture gives the header its measure.
    rankIcon_ = makeRef<Image>(Root::texture(bandIcon(playerExp())));
    rankIcon_->setName("rankMyIcon");
    rankIcon_->setPosition(kIconX, kIconY);
    rankIcon_->setVisible(false);
    rankIcon_->setTouchable(false);
    addChild(rankIcon_);
    rankIcon_->setScale(kPixelScale);
    // Read after the scale is set, so the texts clear the enlarged icon. An icon 60 wide gives 220
    // + 60 + 8 = 288 and leaves the texts 640 - 288 - 80 = 272.
    const double textX = kIconX + rankIcon_->width() + kIconGap;
    nameText_ = headerText(textX, 26, kWidth - textX - 80, 38, 28, 0x000000);
    nameText_->setHAlign(HAlign::Left);
    nameText_->setAutoScale(true);
    priceText_ = headerText(textX, 58, kWidth - textX - 80, 30, 20, PRICE_COLOR);
    priceText_->setHAlign(HAlign::Left);
    // Without player data both fields are still added, just without text.
    if (const auto& gamer = CacheSaveData::gamerData) {
        nameText_->setText(gamer->companyName.value_or(""));
        priceText_->setText(NumberFormat::style1(std::string_view(gamer->stockPrice.value_or(""))));
    }
    addChild(nameText_);
    addChild(priceText_);

    tabBar_ = makeRef<platform::ui::TabBar>(kWidth - 4, kTabHeight);
    tabBar_->setName("rankTabs");
    tabBar_->setPosition(2, kTabY);
    tabBar_->setGap(kTabGap);
    tabBar_->setTabSkinFactories([] { return tabSkin("rank_list_tab_n"); },
                                 [] { return tabSkin("rank_list_tab_s"); });
    tabBar_->setLabelFactory(
        LabelHelper::setFormat(TextFormat{AppSettings::fontName, 24, 0x000000, true}, true));
    // The order of the titles has to agree with the tab constants the handler below switches on.
    tabBar_->setTabs({"Top 50", "Rank 50", Root::SYS_TXT["RANKLIST_TITLE_BESTSELL"] + " 50"});
    tabBar_->addEventListener(Event::CHANGE, [this](Event& event) {
        SoundManager::buttonSoundPlay();
        // An event without a tab index counts as the top tab, and so does an index that is neither
        // of the other two.
        switch (event.dataOr<int>(TOP_TAB)) {
            case LEVEL_TAB:
                showLevelRanking();
                break;
            case POPULAR_TAB:
                showFavorStockRanking();
                break;
            default:
                showTopRanking();
                break;
        }
    });
    addChild(tabBar_);
    addChild(makeRef<Quad>(kWidth, 6, 0xCCCCCC))->setY(kTabY + kTabHeight);

    // An overlay 900 high gives a list of 900 - 170 - 10 = 720. For a height under 180 the result
    // is held at 0.
    list_ = makeRef<platform::ui::List>(AppSettings::width,
                                        std::max(0.0, height_ - kListY - kListBottomMargin));
    list_->setName("rankingList");
    list_->setY(kListY);
    list_->setIsSelectable(false);
    list_->setItemRendererFactory(
        [] { return Ref<platform::ui::ListItemRenderer>(makeRef<RankingListItemRenderer>()); });
    addChild(list_);
    // The tabs were set before the change listener was added, so the first list is requested here.
    // It comes last because the answer is drawn into list_.
    showTopRanking();
}

void RankingList::showTopRanking() {
    loadList("priceList", [](NetManager& net, const UserData& user, auto done, auto failed) {
        net.loadTopRankingCompany(user, std::move(done), std::move(failed));
    });
}

void RankingList::showLevelRanking() {
    // The request covers the experience range of the player's own band, worked out anew on each
    // press because the experience may have changed. The band is captured by value for the sender.
    const auto band = LevelBands::expToLevelForUser(playerExp());
    loadList("priceList", [band](NetManager& net, const UserData& user, auto done, auto failed) {
        net.loadLevelRanking(user, static_cast<int32_t>(band.min_exp),
                             static_cast<int32_t>(band.max_exp), std::move(done),
                             std::move(failed));
    });
}

void RankingList::showFavorStockRanking() {
    // This ranking fills the price column of the items from amountList, where the other two use
    // priceList.
    loadList("amountList", [](NetManager& net, const UserData& user, auto done, auto failed) {
        net.loadPopularRanking(user, std::move(done), std::move(failed));
    });
}

// Shared path of the three rankings: send makes the actual call, while this method supplies the
// success and failure handlers. With no network manager or user data it returns before the busy
// indicator is raised, so nothing is left to take down.
template <class Send>
void RankingList::loadList(const char* priceField, Send send) {
    if (!Root::netManager || !Session::userData) return;
    isLoadingData_ = true;
    Root::showBusyIndicator(true);
    // The request may outlast the overlay, and a weak reference neither keeps the overlay alive
    // nor dangles. The field name is captured as a bare pointer, which holds because the callers
    // pass string literals.
    platform::core::Weak<RankingList> self(this);
    send(
        *Root::netManager, *Session::userData,
        [self, priceField](const ServerAnswer& answer) {
            // The indicator belongs to Root, so it is taken down before the check whether this
            // list still exists.
            Root::showBusyIndicator(false);
            if (auto* list = self.get()) list->onListAnswer(answer, priceField);
        },
        [self](const NetFailure&) {
            // The overlay must stay closable whatever became of the request.
            Root::showBusyIndicator(false);
            if (auto* list = self.get()) list->isLoadingData_ = false;
        });
}

void RankingList::onListAnswer(const ServerAnswer& answer, const char* priceField) {
    // Cleared ahead of the checks, so a refused answer ends the loading state too. In that case
    // the rows already on show stay as they are.
    isLoadingData_ = false;
    if (terminated_ || !answer.equals("success", 1)) return;
    drawList(itemsOf(answer, priceField));
}

std::vector<RankingListItem> RankingList::itemsOf(const ServerAnswer& answer,
                                                  const char* priceField) {
    const auto levels = column(answer, "levelList");
    const auto names = column(answer, "nameList");
    const auto prices = column(answer, priceField);
    std::vector<RankingListItem> items;
    // The level column sets the number of rows. With 50 levels and 48 names the last two rows have
    // no name, while names beyond the levels are ignored.
    for (size_t i = 0; i < levels.size(); ++i) {
        // The values of levelList are read as experience, and bandIcon turns them into the band's
        // picture. The place is simply the position in the answer, counted from 1.
        const int64_t exp = LooseNumber::toInt64(levels[i]);
        items.emplace_back(static_cast<int32_t>(i + 1), exp, bandIcon(exp), itemAt(names, i),
                           itemAt(prices, i));
    }
    return items;
}

void RankingList::drawList(std::vector<RankingListItem> items) {
    if (!list_) return;
    // A list still gliding from a swipe would carry its motion over to the new rows. The position
    // is reset before the swap and again after it, so the new ranking starts at its first row.
    list_->stopScrolling();
    list_->setVerticalScrollPosition(0);
    list_->setDataProvider(std::vector<std::any>(items.begin(), items.end()));
    list_->setVerticalScrollPosition(0);
}

// Runs apart from the list requests and touches neither the busy indicator nor the loading flag.
// If no successful answer comes, the header keeps its plain title and the icon stays hidden.
void RankingList::loadMyRanking() {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<RankingList> self(this);
    Root::netManager->loadMyRanking(*Session::userData, [self](const ServerAnswer& answer) {
        auto* list = self.get();
        if (!list || list->terminated_ || !answer.equals("success", 1)) return;
        list->rankText_->setAutoScale(true);
        list->rankText_->setText(Root::SYS_TXT["RANKLIST_TITLE_MY"] +
                                 std::to_string(answer.toInt64("myRank")));
        // The experience is read again, as the band may have changed since the header was drawn.
        // The new texture may differ in size, so the image is refitted before the scale is
        // applied.
        list->rankIcon_->setTexture(Root::texture(bandIcon(playerExp())));
        list->rankIcon_->readjustSize();
        list->rankIcon_->setScale(kPixelScale);
        list->rankIcon_->setVisible(true);
    });
}

void RankingList::terminate() {
    // Set first, so that an answer still under way is dropped by the handlers instead of reaching
    // a list that is gone.
    terminated_ = true;
    isLoadingData_ = false;
    if (!list_) return;
    if (list_->numItems() > 0) list_->setDataProvider({});
    list_->removeFromParent(true);
    // The empty reference makes a second call return early, and drawList checks for it as well.
    list_ = nullptr;
}

}  // namespace game
