// The lobby window: the applicants waiting on this device, the special applicant of a top
// lobby and the lobby's own upgrade; hiring for money, dismissing, and renewing the special
// applicant for cubes. The server learns of an applicant only when it is hired.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/lobby/ApplicantCard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kFirstCardY = 110;
constexpr double kCardStep = 160;
constexpr double kSeparatorHeight = 6;
constexpr uint32_t kSeparatorColor = 0xCCC6B3;
constexpr double kUpgradeBelowSeparator = 50;
constexpr double kUpgradeWithoutCards = 150;
constexpr double kUpgradeX = 210;
constexpr double kGaugeWidth = 78;
constexpr int32_t kTopLobbyLevel = 2;
constexpr int32_t kSpecialApplicantCubes = 3;

enum HireAnswer : int32_t { STAFF_LIST_FULL = 0, HIRED = 1, NOT_ENOUGH = 2 };

Ref<Image> still(const std::string& name, double x, double y) {
    auto image = makeRef<Image>(Root::texture(name));
    image->setName(name);
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

Ref<Quad> separator(double y) {
    auto line = makeRef<Quad>(kStageWidth - 40, kSeparatorHeight, kSeparatorColor);
    line->setPosition(20, y);
    line->setTouchable(false);
    return line;
}

void saveKeepApplicants(const std::vector<std::string>& ids) {
    auto& save = LocalSaveData::getData();
    save.setList("keepApplicantIdArray", nlohmann::json(ids));
    save.flush();
}

void saveSpecialApplicant(const std::string& id, int64_t drawnAt) {
    auto& save = LocalSaveData::getData();
    save.setText("keepSpecialApplicantId", id);
    save.setWhole("timeStampForSpecialApplicant", drawnAt);
    save.flush();
}

}  // namespace

int32_t Main::lobbyLevel() const {
    return tower.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower.officeUpgradeInfoArray[0]);
}

void Main::drawLobbyApplicantsList() {
    const double top = topbarHeight;
    const double height = gamerScreenHeight.value_or(AppSettings::height) - top;
    lobbyQuad = makeRef<Quad>(kStageWidth, height, 0xFFFFFF);
    lobbyQuad->setName("lobbyQuad");
    lobbyQuad->setY(top);
    addChild(lobbyQuad);
    lobbyScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    lobbyScrollContainer->setName("lobbyScrollContainer");
    lobbyScrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    lobbyScrollContainer->setY(top);
    addChild(lobbyScrollContainer);
    auto& list = lobbyScrollContainer->content();

    auto title =
        makeRef<TextField>(200, 40, Root::SYS_TXT["LOBBY"], AppSettings::fontName, 30, 0x000000);
    title->setName("lobbyTitle");
    title->setAutoScale(true);
    title->setHAlign(HAlign::Left);
    title->setPosition(30, 16);
    title->setTouchable(false);
    list.addChild(title);
    const int32_t level = std::clamp(lobbyLevel(), 0, kTopLobbyLevel);
    list.addChild(still("charStar" + std::to_string(level + 1), 150, 30));

    // The waiting applicants in order of arrival, the special one last.
    std::vector<std::string> ids = keepApplicantIdArray;
    if (!keepSpecialApplicantId.empty()) ids.push_back(keepSpecialApplicantId);
    std::vector<ApplicantCard*> cards;
    double lastSeparator = -1;
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool special = i == keepApplicantIdArray.size();
        const StaffTableRow row = StaffTableRow::of(ids[i]);
        ApplicantCard::Applicant applicant{ids[i],
                                           row.name.value_or(""),
                                           row.personality.value_or(""),
                                           getPersonalityIdx(row.personality),
                                           row.rare,
                                           row.job.value_or(""),
                                           row.coding,
                                           row.creative,
                                           row.media,
                                           row.design};
        auto card = makeRef<ApplicantCard>(applicant, special);
        const double y = kFirstCardY + kCardStep * static_cast<double>(i);
        card->setY(y);
        if (i == 0) list.addChild(separator(y - 12 - kSeparatorHeight));
        list.addChild(card);
        lastSeparator = y + ApplicantCard::HEIGHT;
        list.addChild(separator(lastSeparator));
        isSpecial = special;
        if (special) ramainTimeForSpecialText = card->ramainTimeForSpecialText;
        cards.push_back(card.get());
    }

    drawLobbyUpgradeBlock(
        list, lastSeparator < 0 ? kUpgradeWithoutCards : lastSeparator + kUpgradeBelowSeparator);

    lobbyScrollContainer->addEventListener(Event::TRIGGERED, [this, cards](Event& e) {
        auto* target = e.target();
        if (!target) return;
        for (size_t i = 0; i < cards.size(); ++i) {
            ApplicantCard& card = *cards[i];
            const auto order = static_cast<int32_t>(i);
            if (target == card.hireApplicantBtn.get()) {
                buttonSoundPlay();
                if (card.isSpecial) {
                    questionForHireApplicant(keepSpecialApplicantId);
                } else {
                    questionForHireApplicant(keepApplicantIdArray[i], order);
                    tutorialStep(TutorialSite::HIRE_BUTTON);
                }
                return;
            }
            if (target == card.removeApplicantBtn.get()) {
                buttonSoundPlay();
                dismissApplicant(order);
                return;
            }
            if (target == card.refreshSpecialBtn.get()) {
                alertQuestion(Root::SYS_TXT["ALERT_Q_SPC_REFRESH"], 50, kSpecialApplicantCubes);
                return;
            }
        }
        if (target == upgradeBtn.get()) {
            buttonSoundPlay();
            askOfficeUpgrade(0);
        } else if (target == upgradeCompleteBtn.get()) {
            buttonSoundPlay();
            const int32_t cubes =
                ProjectRules::cubesForTime(static_cast<int32_t>(upgradeRemainingTime(0)));
            alertQuestion(Root::SYS_TXT["CUBE"] + " " + std::to_string(cubes) +
                              Root::SYS_TXT["ALERT_Q_IMM_UPGRADE"],
                          90, 0, "", cubes);
        }
    });
}

int64_t Main::lobbyUpgradeTime() const {
    if (!xmlData) return 0;
    const TableRow lobby = xmlData->upgradeOfficeXML().row(0);
    return lobby.exists() ? lobby.row(lobbyLevel()).int64Value("requireTime") : 0;
}

void Main::drawLobbyUpgradeBlock(platform::display::Sprite& list, double top) {
    const int32_t level = lobbyLevel();
    const int64_t started =
        tower.officeUpgradeStartTime.empty() ? -1 : tower.officeUpgradeStartTime[0];
    const bool finished =
        !tower.officeUpgradeComplete.empty() && tower.officeUpgradeComplete[0] == 1;
    const bool atTop = level >= kTopLobbyLevel;
    const bool running = !atTop && started != -1 && !finished;

    upgradeBtn = makeRef<Button>(Root::texture("upgradeBtn"));
    upgradeBtn->setName("upgradeBtn");
    upgradeBtn->setPosition(kUpgradeX, top);
    upgradeBtn->setVisible(!atTop);
    list.addChild(upgradeBtn);
    upgradeBackImg = still("upgradeImg", kUpgradeX, top);
    list.addChild(upgradeBackImg);
    remainOfficeUpgradeTimeText =
        makeRef<TextField>(200, 26, "--h --m --s", AppSettings::fontName, 18, 0xFFFFFF);
    remainOfficeUpgradeTimeText->setName("remainOfficeUpgradeTimeText");
    // One line: the longer Japanese caption shrinks rather than wrapping out of the panel.
    remainOfficeUpgradeTimeText->setWordWrap(false);
    remainOfficeUpgradeTimeText->setAutoScale(true);
    remainOfficeUpgradeTimeText->setPosition(kUpgradeX + 10, top + 6);
    remainOfficeUpgradeTimeText->setTouchable(false);
    list.addChild(remainOfficeUpgradeTimeText);
    upgradeOfficeGageBackImg = still("projectGageBackImg", kUpgradeX + 65, top + 38);
    list.addChild(upgradeOfficeGageBackImg);
    upgradeOfficeBlueGage = still("buildOfficeBlueGage", kUpgradeX + 71, top + 44);
    list.addChild(upgradeOfficeBlueGage);
    upgradeCompleteBtn = makeRef<Button>(Root::texture("immediateCompleteBtn"));
    upgradeCompleteBtn->setName("upgradeCompleteBtn");
    upgradeCompleteBtn->setPosition(kUpgradeX + 236, top + 5);
    list.addChild(upgradeCompleteBtn);
    for (const ObjectRef& part :
         {upgradeBackImg, ObjectRef(remainOfficeUpgradeTimeText), upgradeOfficeGageBackImg,
          upgradeOfficeBlueGage, ObjectRef(upgradeCompleteBtn)})
        part->setVisible(running);

    auto spacer = makeRef<Quad>(10, 10, 0xFFFFFF);
    spacer->setAlpha(0);
    spacer->setPosition(0, top + 150);
    spacer->setTouchable(false);
    list.addChild(spacer);

    if (!running) return;
    const int64_t total = lobbyUpgradeTime();
    const int64_t remain = upgradeRemainingTime(0);
    remainOfficeUpgradeTimeText->setText(Root::SYS_TXT["REMAIN_TIME_UPGRADE"] +
                                         secondToHour(static_cast<int32_t>(remain)));
    upgradeOfficeBlueGage->setWidth(
        total > 0 ? std::max<double>(
                        0, kGaugeWidth * static_cast<double>(remain) / static_cast<double>(total))
                  : 0);
    if (remain < 1) upgradeOfficeFinish(0);
}

void Main::redrawLobbyApplicantsList() {
    if (windowRouter.current() != LOBBY_APPLICANT_WINDOW) return;
    removeLobbyApplicantWindow();
    drawLobbyApplicantsList();
}

void Main::dismissApplicant(int32_t applicantOrder) {
    if (applicantOrder < 0 || static_cast<size_t>(applicantOrder) >= keepApplicantIdArray.size())
        return;
    const auto at = keepApplicantIdArray.begin() + applicantOrder;
    kickApplicantId = *at;
    kickApplicantArtPositionX = 18;
    keepApplicantIdArray.erase(at);
    saveKeepApplicants(keepApplicantIdArray);
    redrawLobbyApplicantsList();
}

void Main::questionForHireApplicant(const std::string& staffId, int32_t applicantOrder) {
    const int32_t price = StaffRules::hirePrice(StaffTableRow::of(staffId).rare);
    alertQuestion(
        Root::SYS_TXT["MONEY"] + " " + numberFormat(price) + Root::SYS_TXT["ALERT_Q_CUBE_HIRE"], 40,
        price, staffId, applicantOrder);
}

void Main::hireApplicant(int32_t cost, const std::string& staffId, int32_t applicantOrder) {
    // The applicant asked about may have left while the question was up (the special one's hour
    // ran out): the one who waits there now is not hired in his place.
    const bool stillWaits =
        applicantOrder == -1
            ? keepSpecialApplicantId == staffId
            : inRange(keepApplicantIdArray, applicantOrder) &&
                  keepApplicantIdArray[static_cast<size_t>(applicantOrder)] == staffId;
    if (!stillWaits) return alertRefused();
    if (currentNumOfStaff() >= roster.maxStaffNum) {
        alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    Root::netManager->hireApplicant(*Session::userData, cost, staffId,
                                    [self, applicantOrder](const ServerAnswer& answer) {
                                        Root::showBusyIndicator(false);
                                        if (Main* main = self.get())
                                            main->onApplicantHired(answer, applicantOrder);
                                    });
    Root::showBusyIndicator(true);
}

void Main::onApplicantHired(const ServerAnswer& answer, int32_t applicantOrder) {
    if (answer.equals("success", STAFF_LIST_FULL)) return alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
    if (answer.equals("success", NOT_ENOUGH)) return alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    const int32_t k = answer.toInt("hireApplicantOrder");
    // A slot outside the list would be a broken answer: nothing of it is taken.
    if (!answer.equals("success", HIRED) || !answer.has("hireApplicantOrder") || k < 0 ||
        static_cast<size_t>(k) >= roster.slots.size())
        return;

    const std::string& money = answer.text("gamerMoney");
    if (player) player->money = money;
    if (topBar.moneyNumText)
        topBar.moneyNumText->setText(numberFormat(answer.number("gamerMoney").value_or(0)));

    const std::string& hired = answer.text("hireStaffId");
    takeHiredStaff(k, hired);

    if (applicantOrder == -1) {
        keepSpecialApplicantId.clear();
        timeStampForSpecialApplicant = 0;
        saveSpecialApplicant("", 0);
    } else if (applicantOrder >= 0 &&
               static_cast<size_t>(applicantOrder) < keepApplicantIdArray.size()) {
        keepApplicantIdArray.erase(keepApplicantIdArray.begin() + applicantOrder);
        saveKeepApplicants(keepApplicantIdArray);
    }
    redrawLobbyApplicantsList();

    takeStaffBook(answer);
    checkStaffQuest(0, k, hired, "applicant");
    tutorialStep(TutorialSite::HIRE_YES);
}

void Main::takeHiredStaff(int32_t slot, const std::string& staffId) {
    if (!inRange(roster.slots, slot)) return;
    const auto at = static_cast<size_t>(slot);
    const StaffTableRow row = StaffTableRow::of(staffId);
    StaffData& record = roster.slots[at];
    record.staffId = staffId;
    record.staffClass = row.job;
    record.staffPersonal = row.personality;
    if (at < roster.newMarks.size()) roster.newMarks[at] = 5;
}

void Main::takeStaffBook(const ServerAnswer& answer) {
    for (auto [list, field] : {std::pair{&collectBookArray1, "collectBook1"},
                               std::pair{&collectBookArray2, "collectBook2"},
                               std::pair{&collectBookArray3, "collectBook3"},
                               std::pair{&collectBookArray4, "collectBook4"},
                               std::pair{&collectBookArray5, "collectBook5"}})
        *list = ServerAnswer::split(answer.text(field), ',');
}

void Main::usingCubeForSpecialApplicant(int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    // The renewal runs without the busy sign, so its answer has none to take down.
    Root::netManager->useCubeForSpecialApplicant(
        *Session::userData, cubeNum, [self](const ServerAnswer& answer) {
            Main* main = self.get();
            if (!main) return;
            if (answer.equals("success", NOT_ENOUGH))
                return main->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            if (!answer.equals("success", HIRED)) return;
            if (main->player) main->player->cube = answer.text("gamerCube");
            if (main->topBar.cubeNumText)
                main->topBar.cubeNumText->setText(
                    numberFormat(answer.number("gamerCube").value_or(0)));
            main->keepSpecialApplicantId.clear();
            main->timeStampForSpecialApplicant = 0;
            saveSpecialApplicant("", 0);
            main->redrawLobbyApplicantsList();
        });
}

}  // namespace game
