/*
 * Adapts the main object to the interface through which the tutorial director sees the game, so
 * that the director depends on these few questions and actions and not on the main object itself.
 * It holds only a reference, and each call reaches through it to the current state.
 */
#pragma once
// What the secretary's tutorials read of this game and set off in it.
#include "game/tutorial/TutorialDirector.hpp"

namespace game {

// A declaration is enough here because only a reference is kept; the full type is needed in the
// source file alone.
class Main;

class TutorialGame final : public TutorialDirector::Game {
public:
    explicit TutorialGame(Main& main) : main_(main) {}

    const TableDocument* dialogTable() const override;
    // Returned by reference, so the director both reads and sets the tutorial's state through it.
    int32_t& tutorialOn() override;
    platform::display::Sprite& overlay() override;
    double stageHeight() const override;
    double adStrip() const override;
    double bottomBarTop() const override;
    double centredPanelTop(double panelHeight) const override;
    std::string ceoName() const override;
    // May be null, and the pointer is not an owning one: the window that holds the list can go, so
    // it should be asked for anew instead of kept.
    platform::ui::ScrollContainer* list(ScrollEffect effect) override;
    bool firstProjectUnderWay() const override;
    bool secondFloorClosed() const override;
    void dismissQuestions() override;
    void startBeginnersHour() override;

private:
    // Not owned; the main object must outlive this adapter.
    Main& main_;
};

}  // namespace game
