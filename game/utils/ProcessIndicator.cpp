/*
 * Counts the open waits and derives everything visible from that count. Each change of the count
 * ends in apply(), which brings the clip, its playback and the parent's touches into line. The
 * unclaimed count stays between zero and the number of open waits.
 */
#include "game/utils/ProcessIndicator.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::MovieClip;

ProcessIndicator::ProcessIndicator()
    : clip_(makeRef<MovieClip>(Root::assets->getTextures("loading_"), FRAME_RATE)) {
    setName("loaderMC");
    clip_->setName("loadingClip");
    clip_->setAlpha(CLIP_ALPHA);
    clip_->setVisible(false);
    clip_->stop();
    if (auto* stage = platform::display::Stage::current()) stage->juggler().add(clip_);
    addChild(clip_);
}

double ProcessIndicator::clipWidth() const {
    return clip_->texture() ? clip_->texture()->width() : 0;
}

void ProcessIndicator::play() {
    if (!clip_->isPlaying()) clip_->play();
}

void ProcessIndicator::stop() {
    if (clip_->isPlaying()) clip_->stop();
}

void ProcessIndicator::setVisible(bool shown) {
    if (shown) {
        ++waits_;
        ++unclaimed_;
    } else if (waits_ > 0) {
        --waits_;
        // A wait that closes unclaimed can no longer be claimed: with one of each, closing brings
        // both counts to 0.
        unclaimed_ = std::min(unclaimed_, waits_);
    }
    apply();
}

void ProcessIndicator::hideAll() {
    waits_ = 0;
    unclaimed_ = 0;
    apply();
}

bool ProcessIndicator::claimWait() {
    if (unclaimed_ == 0) return false;
    --unclaimed_;
    return true;
}

void ProcessIndicator::apply() {
    const bool shown = waits_ > 0;
    clip_->setVisible(shown);
    // Touches are switched on whatever holds the indicator; without a parent only the clip
    // changes.
    if (auto* stage = parent()) stage->setTouchable(!shown);
    if (shown)
        play();
    else
        stop();
}

}  // namespace game
