#pragma once
// The game server's rules, apart from HTTP: one request in, one answer out. Every operation
// after sign-in checks the account, its password and its latest session key, and does its
// work inside one transaction; one that only reads reads a snapshot, beside the writes. A
// request its operation refuses (a code its row names as refused) changes nothing: whatever its
// handler wrote is undone, but for what the request keeps whatever its answer, which a handler
// names through Session::keep (the quests count a bank request at the tap), and the answer kept
// for a retry under its request id.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Random.hpp"
#include "server/Accounts.hpp"
#include "server/Answer.hpp"
#include "server/AnswerCodes.hpp"
#include "server/Database.hpp"
#include "server/Edition.hpp"
#include "server/Form.hpp"
#include "server/Mailbox.hpp"
#include "server/PasswordGate.hpp"
#include "server/PasswordHasher.hpp"
#include "server/ReadConnections.hpp"

namespace server {

class GameServer {
    struct Session;
    using OpenOperation = Answer (GameServer::*)(const Form&);
    using SessionOperation = Answer (GameServer::*)(const Session&);
    using ReadOperation = Answer (GameServer::*)(const Session&, ReadConnections::Reader&);

public:
    // One operation the server knows: its name, its handler (open ones are sent before sign-in,
    // the rest with a session, on the writer or on a snapshot when it only reads) and whether a
    // request sent again under its `request_id` gets its first answer back instead of being
    // carried out again. Every operation that changes state does, so a retry after a lost answer
    // never charges or pays twice.
    // The `success` codes it answers: those with which it carried the request out, and those
    // with which it refused it.
    struct Operation {
        std::string_view name;
        std::variant<OpenOperation, SessionOperation, ReadOperation> handler;
        bool replays;
        AnswerCodes done;
        AnswerCodes refused;
    };
    // Every operation, once; the dispatch, the replay rule and the undoing of a refusal read it.
    static std::span<const Operation> operations();

    // Opens (or creates) the database; throws DatabaseError when the file cannot be used.
    GameServer(const std::string& databasePath, const platform::runtime::Clock& clock,
               PasswordHasher::Cost passwordCost = PasswordHasher::Cost::Interactive);

    // The answer to operation `name` (the request path without ".php"); nothing for an
    // operation the server does not know.
    std::optional<Answer> handle(std::string_view operation, const Form& form);

    // The settings file the title screen checks before sign-in, as JSON. A non-zero code
    // keeps players out with its message.
    std::string settingsFile(const Edition& edition) const;
    void setSettingsNotice(const Edition& edition, int code, std::string message);
    // Whether the edition's cube stores are on sale; the load tells the players so.
    void setCubeSale(const Edition& edition, bool onSale);
    // The chance behind the recruit tickets a project wins; seeded afresh unless a test sets it.
    void setRandom(std::unique_ptr<platform::runtime::Random> random);
    // What the offer wall's provider reports when its wall has given a reward: the company as
    // the provider knows it, the reward's key and its cubes. The first report of a key holds.
    // False when no company has that id or the report is not a reward.
    bool offerWallRewardEarned(std::string_view analyticsId, std::string_view rewardKey,
                               int64_t quantity);
    // What the rewarded-video network confirms when a view was watched to its end: the company
    // as the network knows it and the view's key. The first confirmation of a key holds.
    // False when no company has that id or the key is empty.
    bool rewardedVideoWatched(std::string_view analyticsId, std::string_view viewKey);
    // A promotion code players may redeem from now on.
    void addPromotionCode(std::string_view code);
    // Puts a notice or a gift in a player's mailbox, made now unless it says when; the sender's
    // name follows its kind unless it has one. False for no such player or a mail not valid.
    bool sendMail(const Edition& edition, std::string_view gamerId, Mailbox::Mail mail);
    // The same mail in the mailbox of every player of the edition, and of every player who signs
    // up from now on while the server runs, made at his sign-up; how many got it now (none for
    // a mail not valid).
    int sendMailToAll(const Edition& edition, Mailbox::Mail mail);
    // Runs the edition's trading event until `closingTime`, under the period text its players
    // see; it takes the place of any event before it.
    void openTradingEvent(const Edition& edition, std::string_view period, int64_t closingTime);

private:
    struct Session {
        int64_t account;
        Edition edition;
        const Form& form;
        int64_t now;
        // Writes that the request keeps whatever its answer; they run after the handler.
        void keep(std::function<void()> write) const { keptWrites.push_back(std::move(write)); }
        mutable std::vector<std::function<void()>> keptWrites;
    };
    Answer withSession(const Operation& operation, const Form& form);
    // The edition's place in the per-edition arrays below.
    static size_t editionIndex(const Edition& edition) {
        return edition.id() == Edition::Id::Japanese ? 1 : 0;
    }
    int64_t now() const { return clock_.epochSeconds(); }
    bool isCubeSale(const Edition& edition) const;

    // Sign-in and sign-up.
    Answer signIn(const Form& form);
    Answer signUp(const Form& form);
    // The game state and what the game asks for right after it.
    Answer load(const Session& session);
    Answer messageMaker(const Session& session);
    Answer loadMessage(const Session& session, ReadConnections::Reader& reader);
    Answer takeGiftFromMessage(const Session& session);
    Answer loadQuestProcess(const Session& session, ReadConnections::Reader& reader);
    Answer saveQuestCount(const Session& session);
    Answer takeRewardFromQuest(const Session& session);
    // The player's level.
    Answer levelUpReward(const Session& session);
    // The parking floor.
    Answer rideVehicle(const Session& session);
    Answer buyVehicleByMoney(const Session& session);
    Answer buyVehicleByCube(const Session& session);
    Answer buyVehicle(const Session& session, const char* claimField, bool byCube);
    Answer carGasPriceCheck(const Session& session);
    Answer carReward(const Session& session);
    // The campus.
    Answer loadConstruct(const Session& session);
    Answer constructStart(const Session& session);
    Answer constructComplete(const Session& session);
    Answer useCubeConstruct(const Session& session);
    Answer getConstructReward(const Session& session);
    // The bank's products.
    Answer bankProductStartTime(const Session& session);
    Answer bankProductRepay(const Session& session);
    Answer getDepositRewardMoney(const Session& session);
    Answer getInvestRewardMoney(const Session& session);
    Answer collectBankProduct(const Session& session, int64_t product, std::string_view levelField);
    Answer useCubeForDeposit(const Session& session);
    Answer useCubeForInvest(const Session& session);
    Answer finishBankProductNow(const Session& session, int64_t product);
    Answer bankProductComplete(const Session& session);
    // The top bar's share price.
    Answer loadGamerStockPrice(const Session& session);
    // The share market's lists, of normal play and of the trading event.
    Answer loadAllStockList(const Session& session, ReadConnections::Reader& reader);
    Answer loadFavoriteStockList(const Session& session, ReadConnections::Reader& reader);
    Answer loadOwnStockList(const Session& session, ReadConnections::Reader& reader);
    Answer simulationLoadAllStockList(const Session& session, ReadConnections::Reader& reader);
    Answer simulationLoadFavoriteStockList(const Session& session, ReadConnections::Reader& reader);
    Answer simulationLoadOwnStockList(const Session& session, ReadConnections::Reader& reader);
    // Walks these companies' prices up to now on the writer, for a list read beside it.
    void walkSharePrices(const Edition& edition, const std::vector<std::string>& publicIds,
                         int64_t now);
    // Trading on the share market, the favourites and the look at an owner's attendance.
    Answer buyStockLimit(const Session& session);
    Answer sellStock(const Session& session);
    Answer simulationBuyStockLimit(const Session& session);
    Answer simulationSellStock(const Session& session);
    Answer favoriteStockRegister(const Session& session);
    Answer favoriteStockRemove(const Session& session);
    Answer simulationFavoriteStockRegister(const Session& session);
    Answer simulationFavoriteStockRemove(const Session& session);
    Answer consumeFameForLastLogin(const Session& session);
    // Rankings.
    Answer loadTopRankingCompany(const Session& session);
    Answer loadLevelRank(const Session& session);
    Answer loadPopularRank(const Session& session);
    Answer loadMyRanking(const Session& session);
    // The trading event.
    Answer simulationEventInfo(const Session& session);
    Answer simulationEventParticipation(const Session& session);
    Answer simulationAddTicketByTime(const Session& session);
    // The trade shop.
    Answer simulationTradeShopInfo(const Session& session);
    Answer simulationEventRecruit(const Session& session);
    // Desk placement.
    Answer staffPlacement(const Session& session);
    Answer staffClear(const Session& session);
    // The lobby's applicants.
    Answer hireApplicant(const Session& session);
    Answer useCubeForSpecialApplicant(const Session& session);
    // The staff card.
    Answer promoteStaff(const Session& session);
    Answer fireStaff(const Session& session);
    // The staff window: the hold popups' results, everyone's vacation, slots and recruiting.
    Answer saveAfterVacation(const Session& session);
    Answer saveAfterEducation(const Session& session);
    Answer allStaffVacation(const Session& session);
    Answer buyStaffBox(const Session& session);
    Answer recruitStaff(const Session& session);
    // The project cycle: start, start on every idle floor, finish, cube finish, collection.
    Answer projectStartTime(const Session& session);
    Answer workTogether(const Session& session);
    Answer projectImmediateComplete(const Session& session);
    Answer useCubeForProject(const Session& session);
    Answer getReward(const Session& session);
    // The beginner's hour, opened once per account.
    Answer startBeginnersWings(const Session& session);
    // The CEO's next form.
    Answer changeVovor(const Session& session);
    // Building the next floor and upgrading floors and the lobby.
    Answer nextOffice(const Session& session);
    Answer useCubeForBuild(const Session& session);
    Answer buildOfficeComplete(const Session& session);
    Answer upgradeOfficeStart(const Session& session);
    Answer useCubeForUpgrade(const Session& session);
    Answer upgradeOfficeComplete(const Session& session);
    // Taps on the tower: mended desks and visitors.
    Answer bonusCoin(const Session& session);
    Answer rewardByAttackSpy(const Session& session);
    // Rewarded videos and the rename popup's name check.
    Answer getRewardByGiftBox(const Session& session);
    Answer companyNameCheck(const Session& session);
    // The cube stores.
    Answer buyMoneyByCube(const Session& session);
    Answer simulationBuyChipByCube(const Session& session);
    Answer simulationBuyTradeTicketByCube(const Session& session);
    // The offer wall's rewards, the item store's rename and the promotion codes.
    Answer checkRtidAndGiveCube(const Session& session);
    Answer buyCompanyNameChange(const Session& session);
    Answer tallowBrookNameChange(const Session& session);
    Answer verifyEbCode(const Session& session);

    const platform::runtime::Clock& clock_;
    PasswordHasher hasher_;
    PasswordGate passwords_{hasher_, clock_};
    std::mutex dbMutex_;
    Database db_;
    Accounts accounts_{db_};
    // The mails to all of each edition, for the players still to come; under dbMutex_.
    std::array<std::vector<Mailbox::Mail>, 2> mailsToAll_;
    ReadConnections readers_;
    // Read under dbMutex_, as every operation runs.
    std::unique_ptr<platform::runtime::Random> random_ =
        std::make_unique<platform::runtime::SeededRandom>();

    struct Notice {
        int code = 0;
        std::string message;
        bool cubeSale = false;
    };
    mutable std::mutex noticeMutex_;
    std::array<Notice, 2> notices_;
};

}  // namespace server
