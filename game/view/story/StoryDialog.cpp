/*
 * Stacks a story scene once in the constructor, where the order of adding is the order of drawing:
 * veil, box, face, line, and last the blocker that takes the taps. After that, show() changes only
 * the words and the face, and can be called for one line after another.
 */
#include "game/view/story/StoryDialog.hpp"

#include "platform/display/Event.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Rectangle;
using platform::display::Sprite;

namespace {

constexpr double kVeilAlpha = 0.3;
constexpr double kFaceBoxX = 23;
// The face box stands one unit over the top of the box.
constexpr double kFaceBoxRise = 1;

}  // namespace

StoryDialog::StoryDialog(double stageWidth, double stageHeight, double adStrip,
                         std::function<void()> onTap) {
    setName("storyDialog");
    auto veil = makeRef<Quad>(stageWidth, stageHeight, 0x000000);
    veil->setName("storyGrayBackQuad");
    veil->setAlpha(kVeilAlpha);
    addChild(veil);

    box_ = SpeechBox::frame(*this, SpeechBox::top(stageHeight, adStrip), "story");

    // Goes in between frame() and addLine(), so the face covers the white panel but never the
    // line.
    faceBox_ = makeRef<Sprite>();
    faceBox_->setName("storyFaceBox");
    faceBox_->setClipRect(Rectangle{0, 0, FACE_BOX_SIZE, FACE_BOX_SIZE});
    faceBox_->setTouchable(false);
    faceBox_->setPosition(kFaceBoxX, box_.boxTop - kFaceBoxRise);
    addChild(faceBox_);

    box_.addLine(*this, "story");

    // Invisible, and over the whole stage however tall it is.
    blocker_ = makeRef<Button>(stageWidth, stageHeight);
    blocker_->setName("storyBlockQuad");
    // A scale of 1 keeps the blocker at full size while pressed, so it still covers the stage's
    // edges.
    blocker_->setScaleWhenDown(1);
    blocker_->addEventListener(Event::TRIGGERED, [onTap = std::move(onTap)](Event& event) {
        event.stopPropagation();
        if (onTap) onTap();
    });
    addChild(blocker_);
}

void StoryDialog::show(const std::string& lines,
                       platform::core::Ref<platform::display::Texture> face) {
    box_.text->setText(lines);
    // The first call has no face to remove. Later ones must take the old one off before face_ is
    // overwritten, or it would stay in the face box under the new one.
    if (face_) face_->removeFromParent(true);
    face_ = makeRef<Image>(std::move(face));
    face_->setName("storyFace");
    // At scale 9 the 132-unit clip shows 132 / 9, about 14.7, units of the unscaled picture each
    // way; the rest is cut off.
    face_->setScale(FACE_SCALE);
    face_->setTouchable(false);
    faceBox_->addChild(face_);
}

}  // namespace game
