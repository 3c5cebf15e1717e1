#pragma once
// What the player's answer to a yes/no question does: a Yes sets off the action of the
// question's type, a No takes back what the question held up; after a No the back key counts
// afresh.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/Tower.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class QuestionAnswers : public platform::core::RefCounted {
public:
    using Question = Dialogs::Question;

    // Where each answer goes, in the rooms that asked.
    struct Actions {
        // The bank's and the project's cube finishes.
        std::function<void(int32_t cubes)> useCubeForDeposit, useCubeForInvest;
        std::function<void(int32_t projectOrder, int32_t cubes)> usingCubeForProject;
        // The lobby's hire (the order is the place in the waiting list, -1 for the special
        // applicant) and the special applicant's renewal.
        std::function<void(int32_t cost, const std::string& staffId, int32_t applicantOrder)>
            hireApplicant;
        std::function<void(int32_t cubes)> usingCubeForSpecialApplicant;
        // The tower's works: the server's answer to the next floor's start, its cube finish,
        // and a floor's upgrade and its cube finish.
        std::function<void(const ServerAnswer& answer)> buildNextOfficeStartOnServer;
        std::function<void(int32_t cubes)> usingCubeForBuild;
        std::function<void(int32_t floor)> startUpgradeOffice;
        std::function<void(int32_t floor, int32_t cubes)> usingCubeForUpgrade;
        // The staff card's questions, with the blocker under them.
        std::function<void(int32_t slot)> fireStaff;
        std::function<void(int32_t slot, int32_t money)> promoteStaff;
        std::function<void()> takeDownStaffBlocker;
        // The card opened again over the window it came from.
        std::function<void(int32_t slot)> reopenStaffCard;
        // The staff window's purchases.
        std::function<void(int32_t money)> allStaffStressOut;
        std::function<void(int32_t cubes)> buyStaffBox;
        // The quit question: the app ends, or the question is no longer up.
        std::function<void()> exitApp, quitDeclined;
        // A No of any question.
        std::function<void()> declined;
    };

    QuestionAnswers(const Tower& tower, Actions actions);

    void yes(const Question& question);
    void no(const Question& question);

    // Open to stand-ins: a test writes an action down instead of running it.
    Actions actions;

private:
    // Asks the server to start the next floor at `price`; its answer goes to the works.
    void buildNextOffice(int32_t price);

    const Tower& tower_;
};

}  // namespace game::screens
