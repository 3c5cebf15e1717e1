/*
 * Unpacks the flat name-and-text answer into typed members once, at construction. The initialiser
 * list reads the single fields and the floor columns; the body then sizes staff and projects,
 * which needs the tower height and the bought slots, and fills them from numbered fields. Nothing
 * is checked here beyond the number conversions and the limit on bought slots.
 */
#include "game/net/GameStateAnswer.hpp"

#include <algorithm>

#include "game/app/AppSettings.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/LooseNumber.hpp"

namespace game {

namespace {

// The three products differ only in the middle of their field names: kind "Loan" reads
// bankLoanLevel, bankLoanStartTime and bankLoanComplete.
GameStateAnswer::BankProduct bankProduct(const ServerAnswer& answer, std::string_view kind) {
    const std::string prefix = "bank" + std::string(kind);
    return {answer.text(prefix + "Level"), answer.text(prefix + "StartTime"),
            answer.text(prefix + "Complete")};
}

// Field name + N for N from `first` to `last`, placed at index N.
std::vector<std::string> numberedTexts(const ServerAnswer& answer, std::string_view name,
                                       int32_t first, int32_t last) {
    // One slot more than `last`, so that the floor number is the index: with first 2 and last 5
    // there are six slots, and 0 and 1 stay empty.
    std::vector<std::string> texts(static_cast<size_t>(last) + 1);
    for (int32_t n = first; n <= last; ++n) texts[n] = answer.text(ServerAnswer::numbered(name, n));
    return texts;
}

}  // namespace

GameStateAnswer::GameStateAnswer(const ServerAnswer& answer)
    : GameStateAnswer(answer, GameSetting::MAX_AVAIL_FLOOR, AppSettings::sysLanguage) {}

GameStateAnswer::GameStateAnswer(const ServerAnswer& answer, int32_t maxAvailFloor,
                                 std::string_view sysLanguage)
    : serverTimeStamp(answer.toInt64("serverTimeStamp")),
      latestVersion(answer.text("latestVersion")),
      gamerExp(answer.text("gamerExp")),
      companyName(answer.text("companyName")),
      ceoName(answer.text("ceoName")),
      money(answer.text("money")),
      cube(answer.text("cube")),
      fame(answer.text("fame")),
      gamerTicket(answer.text("gamerTicket")),
      stockPrice(answer.text("stockPrice")),
      loan(bankProduct(answer, "Loan")),
      deposit(bankProduct(answer, "Deposit")),
      invest(bankProduct(answer, "Invest")),
      addStaffBox(answer.toInt("add_staff_box")),
      openOffice(numberedTexts(answer, "openOffice", 2, maxAvailFloor)),
      buildStartTime(numberedTexts(answer, "buildStartTime", 2, maxAvailFloor)),
      officeUpgradeInfo(answer.items("officeUpgradeInfo", ServerAnswer::ROW_SEPARATOR)),
      upgradeStartTime(numberedTexts(answer, "upgradeStartTime", 0, maxAvailFloor)),
      upgradeComplete(numberedTexts(answer, "upgradeComplete", 0, maxAvailFloor)),
      recentStockChangeTime(answer.toInt64("recentStockChangeTime")),
      simulationEventClosingTime(answer.toInt64("simulation_event_closing_time3")),
      cubeSaleEvent(answer.toInt("cube_sale_event")) {
    // An empty field must leave the optional unset; an empty list would instead say that every
    // vehicle row is gone.
    if (!answer.text("owned_vehicles").empty()) {
        ownedVehicles.emplace();
        for (const auto& item : answer.items("owned_vehicles", ServerAnswer::ITEM_SEPARATOR))
            ownedVehicles->push_back(LooseNumber::toInt32(item));
    }

    // addStaffBox is already read by now, because the initialiser list runs before the body.
    staff.resize(staffSlotCount(maxAvailFloor, sysLanguage, addStaffBox));
    for (size_t slot = 0; slot < staff.size(); ++slot) {
        // Field numbers start at 1 and indices at 0, so staff[0] comes from staffId1.
        const auto n = static_cast<int32_t>(slot) + 1;
        staff[slot] = {answer.text(ServerAnswer::numbered("staffId", n)),
                       answer.text(ServerAnswer::numbered("staffExp", n)),
                       answer.text(ServerAnswer::numbered("staffFloor", n)),
                       answer.text(ServerAnswer::numbered("staffRoom", n)),
                       answer.text(ServerAnswer::numbered("staffRank", n)),
                       answer.text(ServerAnswer::numbered("staffStress", n))};
    }

    // Three projects a floor: floor 2, slot 1 is index 3 and reads projSumOfWork4.
    projects.resize(projectSlotCount(maxAvailFloor));
    for (size_t p = 0; p < projects.size(); ++p) {
        const auto n = static_cast<int32_t>(p) + 1;
        projects[p] = {answer.text(ServerAnswer::numbered("projSumOfWork", n)),
                       answer.text(ServerAnswer::numbered("projStartTime", n)),
                       answer.text(ServerAnswer::numbered("proj_complete", n)),
                       answer.text(ServerAnswer::numbered("projTimeBonusRatio", n))};
    }

    // Grades 1 to 5 go to indices 0 to 4, so collectBook3 lands at index 2.
    for (int32_t stars = 1; stars <= STAR_GRADES; ++stars)
        collectBook[stars - 1] = answer.items(ServerAnswer::numbered("collectBook", stars),
                                              ServerAnswer::ITEM_SEPARATOR);
}

int32_t GameStateAnswer::staffSlotCount(int32_t maxAvailFloor, std::string_view sysLanguage,
                                        int32_t addStaffBox) {
    // Five floors in Korean with 3 bought slots give 5 * 4 + 20 + 3 = 43.
    const int32_t editionSlots =
        maxAvailFloor * 4 + (sysLanguage == "ko" ? KOREAN_EXTRA_STAFF_SLOTS : 0);
    // A negative count adds nothing and 5000 adds 1000, which bounds the resize in the
    // constructor.
    return editionSlots + std::clamp(addStaffBox, 0, MAX_BOUGHT_STAFF_SLOTS);
}

}  // namespace game
