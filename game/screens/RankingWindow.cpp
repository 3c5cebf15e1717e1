/*
 * Lays a ranking list at the given top, with its own close button near the list's right edge.
 * Closing shows the covered object again, stops the list and only then calls closed().
 */
#include "game/screens/RankingWindow.hpp"

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "platform/display/Button.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Button;
using platform::display::Event;

namespace {

constexpr double kCloseMargin = 10;
constexpr double kCloseTop = 8;

}  // namespace

RankingWindow::RankingWindow(double top, double height, platform::display::DisplayObject* under,
                             Wiring wiring)
    : under_(under), wiring_(std::move(wiring)) {
    list_ = makeRef<RankingList>(height);
    list_->setY(top);
    addChild(list_);

    auto close = makeRef<Button>(Root::texture("closeBtn"));
    close->setName("rankingCloseBtn");
    close->setPosition(kStageWidth - kCloseMargin - close->width(), kCloseTop);
    list_->addChild(close);
    // The button sits inside the window's own list, so a strong capture here would make the window
    // keep itself alive.
    Weak<RankingWindow> self(this);
    close->addEventListener(Event::TRIGGERED, [self](Event&) {
        if (auto window = self.lock()) window->close();
    });
}

void RankingWindow::close() {
    // A tap while the list is loading is dropped and the window stays up.
    if (list_->isLoadingData()) return;
    if (auto shown = under_.lock()) shown->setVisible(true);
    list_->terminate();
    wiring_.closed();
}

void RankingWindow::terminate() {
    list_->terminate();
}

}  // namespace game::screens
