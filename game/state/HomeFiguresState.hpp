#pragma once
// What the home's figures and visitors are from one build of home to the next: the staff's
// motion by slot, the customer's offer, the spy's and the reporter's visits, the gift box, and
// where each figure stood and faced when home was last torn down. The figures themselves go with
// home; this stays for the session (the tick and the load write it, the save keeps some of it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct HomeFiguresState {
    // A figure's place across a rebuild of home: its x and its facing (6 or -6).
    struct KeptFigure {
        double x = 0;
        double facing = 6;
    };

    // --- Staff, by slot (FigureState values).
    std::vector<int32_t> staffStateArray;
    // Places, states and facings of the staff figures across a rebuild of home.
    std::vector<double> beforeStaffArtArray;
    std::vector<int32_t> beforeStaffStateArray;
    std::vector<double> beforeStaffArtDirectionArray;
    // Staff seated at their desks at the last count; the effects switch hears it.
    int32_t countSittingStaff = 0;

    // --- The customer with an event project: "" while none waits.
    std::string customerId;
    int32_t customerFloorNum = 0;
    int64_t timeStampForCustomer = 0;

    // --- The spy and the reporter.
    bool isSpyOn = false;
    bool isReporterOn = false;
    int32_t spyFloorNum = 0;
    int32_t reporterFloorNum = 0;
    int64_t spyShowTimestamp = 0;
    int64_t reporterShowTimestamp = 0;
    int32_t spyTouchedNum = 0;
    int32_t reporterTouchedNum = 0;
    // The account's seed of the spy's and the reporter's visits, from the load.
    int64_t visitorSeed = 0;
    int32_t diceForSpy = 0;
    int32_t diceForReporter = 0;

    // --- The lobby's gift box.
    bool isGiftBoxOn = false;
    int64_t giftBoxShowTimestamp = 0;
    // The account's seed of gift-box appearances, from the load.
    int64_t giftBoxSeed = 0;
    int32_t diceForGiftBox = 0;
    // The box takes taps (until Yes to its video, then again after the video).
    bool isGiftBoxListening = false;

    // --- The visitors' motion (FigureState values), and their places kept across a rebuild.
    int32_t applicantState = 0;
    int32_t customerState = 0;
    int32_t spyState = 0;
    int32_t reporterState = 0;
    std::optional<KeptFigure> beforeApplicantArt, beforeCustomerArt, beforeSpyArt,
        beforeReporterArt;
    int32_t beforeApplicantState = 0;
    int32_t beforeCustomerState = 0;
};

}  // namespace game
