/*
 * Scatters notes above the stage and moves them down on each frame until none is left. The
 * constructor adds one child and one speed per note, in the same order, and fall uses a single
 * index for both. Children and speeds must therefore be added and removed together, or notes would
 * take each other's speed.
 */
#include "game/view/component/BillRain.hpp"

#include <array>
#include <numbers>
#include <utility>

#include "game/Root.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;
using platform::display::Image;
using platform::runtime::Random;

namespace {

// Money below each bound gives that many notes; beyond the last, 300.
constexpr std::array<std::pair<int32_t, int32_t>, 7> kNotesBelow{{{100000, 0},
                                                                  {500000, 50},
                                                                  {1000000, 75},
                                                                  {2500000, 100},
                                                                  {5000000, 125},
                                                                  {10000000, 150},
                                                                  {25000000, 200}}};
constexpr int32_t kMostNotes = 300;
// Note i falls (i mod 12) + 8 units a frame.
constexpr int kSpeeds = 12;
// Note 0 falls 8 units a frame, note 11 falls 19, and note 12 starts again at 8.
constexpr double kSlowest = 8;

}  // namespace

int32_t BillRain::noteCount(int64_t money) {
    // The bounds must stay in ascending order, as the first one above the amount decides. A bound
    // itself belongs to the next step: 99,999 gives 0 notes, 100,000 gives 50.
    for (const auto& [bound, notes] : kNotesBelow)
        if (money < bound) return notes;
    return kMostNotes;
}

BillRain::BillRain(int32_t notes) {
    setName("billRain");
    setTouchable(false);
    Random& random = Random::shared();
    for (int32_t i = 0; i < notes; ++i) {
        auto note = makeRef<Image>(Root::texture("moneyPaper"));
        note->setSmoothing(false);
        note->setScale(NOTE_SCALE);
        note->setTouchable(false);
        note->setX(random.next() * DESIGN_WIDTH);
        // Spread over one stage height above the top edge, so the notes arrive one after another
        // rather than in a single row.
        note->setY(-random.next() * DESIGN_HEIGHT);
        note->setRotation(random.next() * 2 * std::numbers::pi);
        addChild(note);
        speeds_.push_back(i % kSpeeds + kSlowest);
    }
    addEventListener(Event::ENTER_FRAME, [this](Event&) { fall(); });
}

void BillRain::fall() {
    for (int i = 0; i < numChildren();) {
        auto* note = getChildAt(i);
        note->setY(note->y() + speeds_[i]);
        if (note->y() > DESIGN_HEIGHT) {
            removeChildAt(i, true);
            // The following note slides into index i in both lists, so i is not advanced in this
            // branch.
            speeds_.erase(speeds_.begin() + i);
        } else {
            ++i;
        }
    }
    if (numChildren() == 0) {
        // Leaving the parent may release the last other reference; this one keeps the object alive
        // to the end of the block. A rain of 0 notes ends here on its first frame.
        platform::core::Ref<BillRain> keep(this);
        removeEventListeners(Event::ENTER_FRAME);
        removeFromParent(true);
    }
}

}  // namespace game
