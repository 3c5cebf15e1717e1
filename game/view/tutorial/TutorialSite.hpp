#pragma once
// The controls a tutorial points at. The screen that owns one reports it after its own change of
// screen; the tutorial moves on only while its finger points at that control.

namespace game {

enum class TutorialSite {
    // The first steps of a company.
    LOBBY_APPLICANTS,    // the lobby's applicant list opened
    HIRE_BUTTON,         // an applicant's hire question opened
    HIRE_YES,            // the hire answered
    HOME_BUTTON,         // home shown from the bottom bar
    FLOOR_BUTTON,        // a floor view opened from home
    EMPTY_DESK,          // the seat picker opened for an empty desk
    SEAT_PICK_BOX,       // a staff card opened in placement mode
    PLACEMENT_BUTTON,    // the seat answered
    PROJECT_START,       // the project start answered
    PROJECT_FINISH_NOW,  // the cube question for a running project opened
    PROJECT_FINISH_YES,  // the cube finish of a project answered
    PROJECT_REWARD,      // a project's reward collected
    FLOOR_LOCK,          // the build question for the next floor opened
    BUILD_YES,           // the floor build start answered
    BUILD_FINISH_NOW,    // the cube question for the floor under construction opened
    BUILD_FINISH_YES,    // the floor completion answered
    // The market.
    STOCK_OWN_TAB,  // the own-holdings tab drawn
    STOCK_SELL,     // the practice holding sold
    // The campus.
    CAMPUS_BUILD,     // the construction catalogue opened
    CATALOGUE_BUILD,  // a catalogue entry chosen
    CAMPUS_PLOT,      // a free plot picked
    CAMPUS_CONFIRM,   // the construction confirmed
};

}  // namespace game
