#include "game/view/ranking/RankingList.hpp"

#include "platform/display/Quad.hpp"

namespace game {

namespace {

constexpr double kWidth = 640;
constexpr uint32_t kPanelColor = 0xE9EEF0;

}  // namespace

RankingList::RankingList(double height) {
    setName("ranklist");
    // The panel takes the touches meant for the window it covers.
    auto panel = platform::core::makeRef<platform::display::Quad>(kWidth, height, kPanelColor);
    addChild(panel);
}

void RankingList::terminate() {
    loading_ = false;
}

}  // namespace game
