/*
 * Sends the game's requests to the server and brings each one to a single end. Most request
 * methods build a form from the sign-in data and their own values and pass it to loadRequest,
 * directly or through a small helper, which registers the request as pending and posts it. An
 * answer, a failure, the time-out check in update or a drop takes the pending entry out; a
 * callback that finds no entry does nothing. update has to be called regularly for time-outs to be
 * noticed. A change that timed out keeps its request id for an identical repeat.
 */
#include "game/net/NetManager.hpp"

#include <iostream>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/net/SecureAddress.hpp"

namespace game {

namespace {

// One root address for the whole process, created empty on first use. Each NetManager writes it
// when constructed, so the one built last decides the address for all of them.
std::string& processRootURL() {
    static std::string root;
    return root;
}

// Returns the address unchanged, or throws std::invalid_argument with the problem as its text.
// Both uses are in the constructor, so a NetManager with a refused address never comes into being.
std::string checkedAddress(std::string url) {
    if (const auto problem = SecureAddress::problem(url)) throw std::invalid_argument(*problem);
    return url;
}

}  // namespace

// settingsBase_ is built from settings_, not from the moved-from parameter, so settings_ has to be
// declared before it in the class: members are initialised in the order of declaration. Hooks may
// be left empty; each is tested before it is called.
NetManager::NetManager(NetTransport& transport, const platform::runtime::Clock& clock,
                       NetSettings settings, NetHooks hooks)
    : transport_(transport),
      clock_(clock),
      settings_(std::move(settings)),
      hooks_(std::move(hooks)),
      settingsBase_(checkedAddress(settings_.settingsHost + std::string(SETTINGS_PATH))) {
    // "ja" takes rootJa; "ko" and every other language take rootKo. A refused address throws
    // before the assignment, so a root set earlier stays in place.
    processRootURL() =
        checkedAddress(settings_.sysLanguage == "ja" ? settings_.rootJa : settings_.rootKo);
}

// The reference is to the shared string itself, so a caller that keeps it sees the address change
// when another NetManager is constructed.
const std::string& NetManager::rootURL() {
    return processRootURL();
}

// The smaller sign-in form, without gamer_idx. The two full share lists send it as it is, and
// credentialForm extends it, so a field added here reaches every posted request except getReward,
// whose caller brings a finished form.
RequestForm NetManager::signInFields(const UserData& userData) {
    RequestForm form;
    form.setText("gamer_id", userData.gamerId)
        .setText("passwd", userData.gamerPasswd)
        .setInt("random_key", userData.randomKey);
    return form;
}

// Request methods chain their own fields onto the returned temporary. It lives until the end of
// the whole call expression, and loadRequest takes its form by value, so nothing refers to it
// afterwards.
RequestForm NetManager::credentialForm(const UserData& userData) {
    auto form = signInFields(userData);
    form.setInt("gamer_idx", userData.gamer_idx);
    return form;
}

// Ends the requests whose deadline has been reached, a deadline equal to the current time
// included. Each is also cancelled at the transport, since its answer would no longer find an
// entry.
void NetManager::update() {
    const double now = clock_.now();
    // The ids are collected first because timeOut runs failure handlers, and those may send or
    // drop requests; changing pending_ while walking it could break the loop. An id that a handler
    // has already dropped comes back empty from abandon and is passed over.
    std::vector<uint64_t> expired;
    for (const auto& [id, pending] : pending_)
        if (pending.deadline <= now) expired.push_back(id);
    bool lost = false;
    // timeOut stands to the left of || so that it runs for each expired request even when lost is
    // already true. The other way round, the handlers after the first lost change would be
    // skipped.
    for (const auto id : expired)
        if (auto pending = abandon(id)) lost = timeOut(*pending) || lost;
    // Called once after the last handler, however many changes were lost: three lost changes lead
    // to one reload. The hook is known to be set here, as timeOut returns true only when it is.
    if (lost) hooks_.answerLost();
}

// Ends a request that ran out of time and has already been taken out of pending_. It returns true
// when the caller still has to call answerLost, which needs both a changing request and that hook.
// In that case requestFailed is not called; otherwise the request goes through fail like any other
// failure.
bool NetManager::timeOut(const Pending& pending) {
    const NetFailure failure{"no answer within 30 seconds", true};
    // The reload that follows a lost change tells the player once it has the server's state.
    const bool reloads = pending.changesState && hooks_.answerLost;
    // The id is stored before any handler runs, so a handler that sends the same request again at
    // once already gets it back from requestIdFor. This is the one place where an id is kept for a
    // repeat.
    if (pending.changesState) lostRequestIds_[pending.request] = pending.requestId;
    if (reloads)
        runFailurePath(pending, failure);
    else
        fail(pending, failure);
    return reloads;
}

// Cancels everything outstanding without running onComplete or onFail. Each abandon removes the
// first entry, so the loop asks for begin() afresh every time instead of holding an iterator that
// the erase would invalidate.
void NetManager::dropPendingAnswers() {
    while (!pending_.empty()) abandon(pending_.begin()->first);
}

// Fetches the settings text with GET and hands the body over as it came, without decoding it into
// a ServerAnswer. The language is part of the file name except for "ko": the base is followed by
// ".json" for "ko" and by "-ja.json" for "ja".
void NetManager::getServerStatus(OnSettingsText onComplete, OnFail onFail) {
    const std::string url = settingsBase_ +
                            (settings_.sysLanguage == "ko" ? "" : "-" + settings_.sysLanguage) +
                            ".json";
    const auto id = open(std::move(onFail));
    try {
        const auto ticket = transport_.get(
            url,
            [this, id, onComplete = std::move(onComplete)](const std::string& body) {
                // close is evaluated first, so the entry goes even when there is no handler, and
                // an answer to a request that has already ended is ignored.
                if (close(id) && onComplete) onComplete(body);
            },
            [this, id](const NetFailure& failure) { onFailure(id, failure); });
        sent(id, ticket);
    } catch (const std::exception&) {
        close(id);
    }
}

// The common way of every POST: adds version and location, gives changes an id, registers the
// request and posts it to root, path and ".php". onComplete sees only a decoded answer of a
// session still valid. An onFail given here replaces the default handling, including the closing
// of the busy wait.
void NetManager::loadRequest(std::string_view path, RequestForm form, OnComplete onComplete,
                             OnFail onFail) {
    form.setText("version", settings_.version).setText("location", settings_.sysLanguage);
    // A path holding "load" anywhere counts as a read, any other as a change, and only changes get
    // a request id and the reload after a time-out. The test is on the text alone, so even
    // "upload" would count as a read. Choose the path of a new request with this in mind.
    const bool changesState = path.find("load") == std::string_view::npos;
    std::string request, requestId;
    if (changesState) {
        // The key is built after version and location are set but before request_id is, so the
        // same action with the same values gives the same text. With the id inside, a repeat could
        // never match the request that was lost.
        request = std::string(path) + "?" + form.variables().encode();
        requestId = requestIdFor(request);
        form.setText("request_id", requestId);
    }
    // Registered before posting, because the answer may come while the transport is still sending.
    // Without an entry onAnswer would take it for a finished request and throw it away.
    const auto id = open(std::move(onFail), changesState, std::move(request), requestId);
    try {
        const auto ticket = transport_.post(
            rootURL() + std::string(path) + ".php", form,
            [this, id, onComplete = std::move(onComplete)](const std::string& body) {
                onAnswer(id, body, onComplete);
            },
            [this, id](const NetFailure& failure) { onFailure(id, failure); });
        sent(id, ticket);
    } catch (const std::exception& error) {
        // A throw while sending ends the request here: the entry goes, so it cannot time out
        // later, and the busy wait it claimed is closed. If the request had already ended, close
        // gives nothing and the indicator is left alone.
        if (auto pending = close(id); pending && pending->ownsWait) hideBusyIndicator();
        std::clog << "request " << path << " could not be sent: " << error.what() << '\n';
    }
}

// The entry is taken out before anything else, so the handler may send or drop other requests
// freely, and a second or late answer stops at the check. An unreadable body is treated as a
// failure; a notice of a sign-in elsewhere ends the session and does not reach onComplete.
void NetManager::onAnswer(uint64_t id, const std::string& body, const OnComplete& onComplete) {
    auto pending = close(id);
    if (!pending) return;
    const auto answer = ServerAnswer::decode(body);
    if (!answer) {
        fail(*pending, NetFailure{"the answer could not be read"});
    } else if (answer->isSignedInElsewhere()) {
        signedInElsewhere();
    } else if (onComplete) {
        onComplete(*answer);
    }
}

// The counterpart of onAnswer when the transport reports a failure. Only a time-out leaves open
// whether the server acted, so only that goes through timeOut and may keep the request id; other
// failures go to fail.
void NetManager::onFailure(uint64_t id, const NetFailure& failure) {
    auto pending = close(id);
    if (!pending) return;
    // The transport's own wait ran out first: the same as the client's.
    if (failure.timedOut) {
        // Transport failures arrive one by one, so the reload is asked for at once instead of
        // being gathered as in update.
        if (timeOut(*pending)) hooks_.answerLost();
    } else {
        fail(*pending, failure);
    }
}

// requestFailed follows the request's own handling and is called whether or not the caller gave an
// onFail. timeOut bypasses this method for a lost change, which keeps the player from being told
// twice.
void NetManager::fail(const Pending& pending, const NetFailure& failure) {
    runFailurePath(pending, failure);
    if (hooks_.requestFailed) hooks_.requestFailed();
}

// A handler given with the request takes the place of onIOError altogether: nothing is logged and
// no busy wait is closed here. A caller that passes onFail while showing the indicator therefore
// has to close it in that handler.
void NetManager::runFailurePath(const Pending& pending, const NetFailure& failure) {
    if (pending.failurePath)
        pending.failurePath(failure);
    else
        onIOError(failure, pending.ownsWait);
}

// The handling for requests without an onFail. The indicator is closed only if this request
// claimed the wait; otherwise a failing background request would close a wait that belongs to
// something else.
void NetManager::onIOError(const NetFailure& failure, bool ownsWait) {
    if (ownsWait) hideBusyIndicator();
    std::clog << "game server request failed: " << failure.message << '\n';
}

// When the hook is set it takes over completely, the busy indicator included; without it the
// indicator is at least closed, since the dropped requests run no handlers that could do so.
void NetManager::signedInElsewhere() {
    // This session is over: nothing that was still out may reach the game any more.
    dropPendingAnswers();
    if (hooks_.signedInElsewhere)
        hooks_.signedInElsewhere();
    else
        hideBusyIndicator();
}

void NetManager::hideBusyIndicator() {
    if (hooks_.hideBusyIndicator) hooks_.hideBusyIndicator();
}

// Gives a repeat of a lost request the id it had the first time, and any other request a new one.
// If buying 10 shares of a company timed out, buying 10 of it again carries the old id, while
// buying 11 has a different key and gets a new id. This lets a server recognise the repeat.
std::string NetManager::requestIdFor(const std::string& request) {
    if (const auto lost = lostRequestIds_.find(request); lost != lostRequestIds_.end()) {
        // The id is moved out before the erase destroys the stored string. Removing it makes it
        // good for one repeat; if that repeat times out as well, timeOut stores the same id again
        // under the same key.
        std::string again = std::move(lost->second);
        lostRequestIds_.erase(lost);
        return again;
    }
    // The prefix is made when the first id is needed and then kept, so later ids differ only in
    // the number, as in "r81-4" and "r81-5". The random part keeps separate runs apart, which a
    // plain counter could not do.
    if (requestIdPrefix_.empty()) {
        std::random_device entropy;
        // Each call supplies 32 bits, so two calls fill the 64-bit number. The cast comes before
        // the shift because shifting a 32-bit value by 32 is undefined.
        const uint64_t run = (uint64_t{entropy()} << 32) | entropy();
        requestIdPrefix_ = "r" + std::to_string(run) + "-";
    }
    return requestIdPrefix_ + std::to_string(nextRequestNumber_++);
}

// Creates the pending entry with its deadline and returns its id. Ids count upwards, so a late
// callback with an old id cannot hit a newer request. The busy indicator is asked once for each
// request; without the hook no request owns a wait.
uint64_t NetManager::open(OnFail failurePath, bool changesState, std::string request,
                          std::string requestId) {
    const auto id = nextId_++;
    const bool ownsWait = hooks_.claimBusyIndicator && hooks_.claimBusyIndicator();
    // The ticket starts out empty because the transport has not been called yet; sent fills it in.
    pending_.emplace(
        id, Pending{clock_.now() + TIME_OUT_SECONDS, std::move(failurePath), ownsWait, changesState,
                    std::move(request), std::move(requestId), std::nullopt});
    return id;
}

// Stores the ticket abandon needs for cancelling.
void NetManager::sent(uint64_t id, NetTransport::Ticket ticket) {
    // The answer may already have come while the transport was still sending.
    if (const auto found = pending_.find(id); found != pending_.end())
        found->second.ticket = ticket;
}

// Ends a request from the client's side. The entry is removed before cancel is called, so a
// callback fired by the cancelling would find nothing to act on. A request still being sent has no
// ticket yet and is only forgotten.
std::optional<NetManager::Pending> NetManager::abandon(uint64_t id) {
    auto pending = close(id);
    if (pending && pending->ticket) transport_.cancel(*pending->ticket);
    return pending;
}

// The one way out of pending_. The first to ask for an id gets the entry and with it the duty to
// handle the outcome; everyone after gets none. This keeps an answer and a time-out of the same
// request from both being handled.
std::optional<NetManager::Pending> NetManager::close(uint64_t id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return std::nullopt;
    // Moved out before the erase, since the handler and the request text inside are still needed
    // by the caller.
    auto pending = std::move(found->second);
    pending_.erase(found);
    return pending;
}

// Used for the full company lists of the share market and of the contest, whose forms go without
// gamer_idx. No onFail is passed, so failures get the default handling.
void NetManager::loadShareList(std::string_view path, const UserData& userData,
                               OnComplete onComplete) {
    loadRequest(path, signInFields(userData), std::move(onComplete));
}

// Shared by the share market and the contest, which differ only in the path. The amount is
// captured next to the handler, so onComplete learns how many shares this very request asked for,
// even if the player has changed the selection meanwhile.
void NetManager::loadPurchase(std::string_view path, const UserData& userData,
                              std::string companyId, int32_t amount, OnBought onComplete) {
    loadRequest(path,
                credentialForm(userData)
                    .setText("buy_stock_id", std::move(companyId))
                    .setInt("buy_amount", amount),
                [onComplete = std::move(onComplete), amount](const ServerAnswer& answer) {
                    if (onComplete) onComplete(answer, amount);
                });
}

// Like loadPurchase, but hands the sold stock's id back with the answer and lets the caller supply
// an onFail.
void NetManager::loadSale(std::string_view path, const UserData& userData, std::string sellType,
                          std::string stockId, int32_t tradeIndex, OnSold onComplete,
                          OnFail onFail) {
    // stockId is needed in the form and in the handler. The order in which the arguments are
    // evaluated is not fixed, so both take a copy; moving it into one could leave the other with
    // an empty id.
    loadRequest(
        path,
        credentialForm(userData)
            .setText("sell_type", std::move(sellType))
            .setText("sell_stock_id", stockId)
            .setInt("trade_idx", tradeIndex),
        [onComplete = std::move(onComplete), stockId](const ServerAnswer& answer) {
            if (onComplete) onComplete(answer, stockId);
        },
        std::move(onFail));
}

// The whole game state.

void NetManager::loadGamerInfo(const UserData& userData, OnComplete onComplete, OnFail onFail) {
    // The request to make for the server's full state, as after a lost change.
    loadRequest(LOAD, credentialForm(userData), std::move(onComplete), std::move(onFail));
}

// Tower, projects and floors.

void NetManager::projectStarTtime(const UserData& userData, int32_t projectOrder, int32_t sumOfWork,
                                  int32_t sumOfSynergy, int32_t requireMoney,
                                  int64_t customerArrivedAt, OnComplete onComplete) {
    // The arrival time is a 64-bit value and is sent as decimal text. It is also part of the
    // request's key, so the same project started for another customer does not count as a repeat.
    loadRequest(PROJ_START_TIME,
                credentialForm(userData)
                    .setInt("project_order", projectOrder)
                    .setInt("sum_of_work", sumOfWork)
                    .setInt("sum_of_synergy", sumOfSynergy)
                    .setInt("require_money", requireMoney)
                    .setText("customer_arrived_at", std::to_string(customerArrivedAt)),
                std::move(onComplete));
}

// Covers several floors in one request. The three texts arrive already joined, and their items
// have to stand in the same order, since nothing here ties a floor to its work and synergy. The
// total is a double because a sum over many floors can pass the 32-bit range.
void NetManager::workTogether(const UserData& userData, int32_t workType, std::string officeFloors,
                              std::string sumsOfWork, std::string sumsOfSynergy,
                              double totalReqMoney, OnComplete onComplete) {
    loadRequest(WORK_TOGETHER,
                credentialForm(userData)
                    .setInt("work_type", workType)
                    .setText("bundle_office_floor", std::move(officeFloors))
                    .setText("bundle_sum_of_work", std::move(sumsOfWork))
                    .setText("bundle_sum_of_synergy", std::move(sumsOfSynergy))
                    .setReal("requireMoney", totalReqMoney),
                std::move(onComplete));
}

// With an onFail given, closing the busy wait is up to that handler.
void NetManager::startBeginnersWings(const UserData& userData, OnComplete onComplete,
                                     OnFail onFail) {
    loadRequest(START_BEGINNERS_WINGS, credentialForm(userData), std::move(onComplete),
                std::move(onFail));
}

// The project goes out as "project_num" here but as "project_order" in usingCubeForProject; the
// two field names are not interchangeable.
void NetManager::projectImmediateComplete(const UserData& userData, int32_t projectNum,
                                          OnComplete onComplete) {
    loadRequest(PROJ_IMMEDIATEP_COMPLETE,
                credentialForm(userData).setInt("project_num", projectNum), std::move(onComplete));
}

void NetManager::usingCubeForProject(const UserData& userData, int32_t projectOrder,
                                     int32_t cubeNum, OnComplete onComplete) {
    loadRequest(
        USE_CUBE,
        credentialForm(userData).setInt("project_order", projectOrder).setInt("cube_num", cubeNum),
        std::move(onComplete));
}

// The caller supplies the complete form, so no sign-in fields are added here; it should start from
// credentialForm. Version, location and the request id still come from loadRequest.
void NetManager::getReward(RequestForm form, OnComplete onComplete, OnFail onFail) {
    loadRequest(GET_REWARD, std::move(form), std::move(onComplete), std::move(onFail));
}

// Takes the highest floor that exists and asks for the one above it: with 4 floors the form says
// 5. buildOfficeComplete, in contrast, takes the new floor's own number and adds nothing.
void NetManager::buildNextOffice(const UserData& userData, double requireMoney,
                                 int32_t currentMaxFloorNum, OnComplete onComplete) {
    loadRequest(NEXTOFFICE,
                credentialForm(userData)
                    .setReal("next_office_price", requireMoney)
                    .setInt("next_office_floor", currentMaxFloorNum + 1),
                std::move(onComplete));
}

// The form names only the cubes, not the floor under construction. Two such requests with the same
// count have the same key, but the second gets the first one's id only if the first timed out.
void NetManager::useCubeForBuild(const UserData& userData, int32_t cubeNum, OnComplete onComplete) {
    loadRequest(USE_CUBE_FOR_BUILD, credentialForm(userData).setInt("cube_num", cubeNum),
                std::move(onComplete));
}

void NetManager::buildOfficeComplete(const UserData& userData, int32_t floorNum,
                                     OnComplete onComplete) {
    loadRequest(BUILD_OFFICE_COMPLETE,
                credentialForm(userData).setInt("new_office_floor_num", floorNum),
                std::move(onComplete));
}

// The floor is "floor_num" at the start of an upgrade and "upgrade_floor_num" at its completion.
void NetManager::upgradeOfficeStart(const UserData& userData, int32_t floorNum, int32_t upgradeCost,
                                    OnComplete onComplete) {
    loadRequest(
        UPGRADE_OFFICE_START,
        credentialForm(userData).setInt("floor_num", floorNum).setInt("upgrade_money", upgradeCost),
        std::move(onComplete));
}

// As with building, only the cube count is sent; the path tells the two uses apart.
void NetManager::useCubeForUpgrade(const UserData& userData, int32_t cubeNum,
                                   OnComplete onComplete) {
    loadRequest(USE_CUBE_FOR_UPGRADE, credentialForm(userData).setInt("cube_num", cubeNum),
                std::move(onComplete));
}

void NetManager::upgradeOfficeComplete(const UserData& userData, int32_t floorNum,
                                       OnComplete onComplete) {
    loadRequest(UPGRADE_OFFICE_COMPLETE,
                credentialForm(userData).setInt("upgrade_floor_num", floorNum),
                std::move(onComplete));
}

void NetManager::bonusCoin(const UserData& userData, int32_t coinNum, OnComplete onComplete) {
    loadRequest(BONUS_COIN, credentialForm(userData).setInt("coin_num", coinNum),
                std::move(onComplete));
}

// The time of appearance travels as text for its 64 bits and, together with the visitor, keeps the
// keys of two visits with the same reward apart.
void NetManager::getRewardAttackSpy(const UserData& userData, int32_t resultReward,
                                    std::string visitor, int64_t appearedAt,
                                    OnComplete onComplete) {
    loadRequest(GET_REWARD_BY_ATTACK_SPY,
                credentialForm(userData)
                    .setInt("reward_money", resultReward)
                    .setText("visitor", std::move(visitor))
                    .setText("appeared_at", std::to_string(appearedAt)),
                std::move(onComplete));
}

// Both rewards go out in one request, so they succeed or get lost together. Mind the order of the
// arguments: money first, then cubes, both int32_t.
void NetManager::levelUpReward(const UserData& userData, int32_t resultRewardMoney,
                               int32_t rewardCube, OnComplete onComplete) {
    loadRequest(LEVEL_UP_REWARD,
                credentialForm(userData)
                    .setInt("reward_money", resultRewardMoney)
                    .setInt("reward_cube", rewardCube),
                std::move(onComplete));
}

// Staff.

void NetManager::recruitStaff(const UserData& userData, int32_t listOrder, std::string requiredType,
                              int32_t requiredNum, OnComplete onComplete, OnFail onFail) {
    // requiredType names what is paid with and requiredNum how much of it, so one path serves the
    // different ways of paying.
    loadRequest(RECRUIT_STAFF,
                credentialForm(userData)
                    .setInt("list_order", listOrder)
                    .setText("required_type", std::move(requiredType))
                    .setInt("required_num", requiredNum),
                std::move(onComplete), std::move(onFail));
}

// The cost comes before the staff id here, and the id goes out as "applicantId".
void NetManager::hireApplicant(const UserData& userData, int32_t cost, std::string staffId,
                               OnComplete onComplete) {
    loadRequest(HIRE_APPLICANT,
                credentialForm(userData)
                    .setText("applicantId", std::move(staffId))
                    .setInt("cost_money", cost),
                std::move(onComplete));
}

void NetManager::useCubeForSpecialApplicant(const UserData& userData, int32_t cubeNum,
                                            OnComplete onComplete) {
    loadRequest(USE_CUBE_FOR_SPECIAL_APPLICANT,
                credentialForm(userData).setInt("cube_num", cubeNum), std::move(onComplete));
}

// Three int32_t in a row: inventory position, floor, room. A swapped pair compiles without a
// warning and places the wrong person or the wrong room.
void NetManager::staffPlacementHandler(const UserData& userData, int32_t inventoryStaffOrder,
                                       int32_t selectFloorNum, int32_t selectRoomNum,
                                       OnComplete onComplete, OnFail onFail) {
    loadRequest(STAFFPLACEMENT,
                credentialForm(userData)
                    .setInt("inven_staff_order", inventoryStaffOrder)
                    .setInt("placement_floor", selectFloorNum)
                    .setInt("placement_room", selectRoomNum),
                std::move(onComplete), std::move(onFail));
}

void NetManager::staffClear(const UserData& userData, int32_t inventoryStaffOrder,
                            OnComplete onComplete) {
    loadRequest(STAFFCLEAR,
                credentialForm(userData).setInt("inven_staff_order", inventoryStaffOrder),
                std::move(onComplete));
}

// The staff position has a field name of its own in several requests: "promote_staff_order" here,
// "fire_staff_order" for firing and "inven_staff_order" for placing and clearing.
void NetManager::promoteStaff(const UserData& userData, int32_t staffOrder, int32_t requireMoney,
                              OnComplete onComplete, OnFail onFail) {
    loadRequest(PROMOTE_STAFF,
                credentialForm(userData)
                    .setInt("promote_staff_order", staffOrder)
                    .setInt("require_money", requireMoney),
                std::move(onComplete), std::move(onFail));
}

void NetManager::fireStaff(const UserData& userData, int32_t staffOrder, OnComplete onComplete,
                           OnFail onFail) {
    loadRequest(FIRESTAFF, credentialForm(userData).setInt("fire_staff_order", staffOrder),
                std::move(onComplete), std::move(onFail));
}

// Sends the resulting stress value and not a difference, so a repeat sets the same value again.
void NetManager::saveStaffStressIndexOnServer(const UserData& userData, int32_t staffOrder,
                                              int32_t staffStress, OnComplete onComplete) {
    loadRequest(SAVE_AFTER_VACATION,
                credentialForm(userData)
                    .setInt("staff_order", staffOrder)
                    .setInt("staff_stress", staffStress),
                std::move(onComplete));
}

void NetManager::allStaffStressOut(const UserData& userData, int32_t requiredMoney,
                                   OnComplete onComplete) {
    loadRequest(ALL_STAFF_VACATION,
                credentialForm(userData).setInt("required_money", requiredMoney),
                std::move(onComplete));
}

// Money and experience are saved in one request, which keeps the two from drifting apart when an
// answer is lost. The money is a text, the form in which GameStateAnswer also keeps it, so large
// amounts pass without conversion.
void NetManager::saveMoneyAndStaffExpOnServer(const UserData& userData, int32_t staffOrder,
                                              int32_t staffExp, std::string gamerMoney,
                                              OnComplete onComplete) {
    loadRequest(SAVE_AFTER_EDUCATION,
                credentialForm(userData)
                    .setInt("staff_order", staffOrder)
                    .setInt("staff_exp", staffExp)
                    .setText("gamer_money", std::move(gamerMoney)),
                std::move(onComplete));
}

// A caller's onFail replaces the default handling, as described at runFailurePath.
void NetManager::changeVovor(const UserData& userData, std::string newId, OnComplete onComplete,
                             OnFail onFail) {
    loadRequest(CHANGE_VOVOR, credentialForm(userData).setText("new_id", std::move(newId)),
                std::move(onComplete), std::move(onFail));
}

void NetManager::buyStaffBoxOnServer(const UserData& userData, int32_t requiredCubeNum,
                                     OnComplete onComplete) {
    loadRequest(BUY_STAFF_BOX,
                credentialForm(userData).setInt("required_cube_num", requiredCubeNum),
                std::move(onComplete));
}

// Bank.

void NetManager::bankProductStartTime(const UserData& userData, int32_t productNum,
                                      double availableMoney, OnComplete onComplete) {
    // Bank amounts are doubles, which hold whole numbers exactly up to 2^53, far beyond the
    // int32_t used for smaller prices.
    loadRequest(BANK_PRODUCT_STARTTIME,
                credentialForm(userData)
                    .setInt("product_num", productNum)
                    .setReal("available_money", availableMoney),
                std::move(onComplete));
}

void NetManager::bankProductRepay(const UserData& userData, int32_t productNum, double payment,
                                  OnComplete onComplete) {
    loadRequest(
        BANK_PRODUCT_REPAY,
        credentialForm(userData).setInt("product_num", productNum).setReal("payment", payment),
        std::move(onComplete));
}

// Deposit and investment rewards send the same field and differ only in their path, so the path is
// what keeps their request keys apart.
void NetManager::getDepositRewardMoney(const UserData& userData, double rewardMoney,
                                       OnComplete onComplete) {
    loadRequest(GET_DEPOSIT_REWARD_MONEY,
                credentialForm(userData).setReal("reward_money", rewardMoney),
                std::move(onComplete));
}

void NetManager::getInvestRewardMoney(const UserData& userData, double rewardMoney,
                                      OnComplete onComplete) {
    loadRequest(GET_INVEST_REWARD_MONEY,
                credentialForm(userData).setReal("reward_money", rewardMoney),
                std::move(onComplete));
}

// productType goes out as "product_num", the same field that starting and repaying a product use.
void NetManager::bankProductComplete(const UserData& userData, int32_t productType,
                                     OnComplete onComplete, OnFail onFail) {
    loadRequest(BANK_PRODUCT_COMPLETE, credentialForm(userData).setInt("product_num", productType),
                std::move(onComplete), std::move(onFail));
}

// For bank products the cubes are sent as "cube_num_for_complete", not as "cube_num" like the
// building requests.
void NetManager::useCubeForDeposit(const UserData& userData, int32_t cubeNum,
                                   OnComplete onComplete) {
    loadRequest(USE_CUBE_FOR_DEPOSIT,
                credentialForm(userData).setInt("cube_num_for_complete", cubeNum),
                std::move(onComplete));
}

void NetManager::useCubeForInvest(const UserData& userData, int32_t cubeNum,
                                  OnComplete onComplete) {
    loadRequest(USE_CUBE_FOR_INVEST,
                credentialForm(userData).setInt("cube_num_for_complete", cubeNum),
                std::move(onComplete));
}

// Share market and rankings.

void NetManager::loadAllStock(const UserData& userData, OnComplete onComplete) {
    // Goes out without gamer_idx, unlike the favourites and the holdings, which send the full
    // sign-in form.
    loadShareList(LOAD_ALL_STOCK_LIST, userData, std::move(onComplete));
}

void NetManager::loadFavoriteStock(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_FAVORITE_STOCK_LIST, credentialForm(userData), std::move(onComplete));
}

void NetManager::loadOwnStock(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_OWN_STOCK_LIST, credentialForm(userData), std::move(onComplete));
}

// Registering and removing a favourite send the same form; a lost registration cannot lend its id
// to a removal, because the path is part of the key.
void NetManager::favoriteRegister(const UserData& userData, std::string companyId,
                                  OnComplete onComplete) {
    loadRequest(FAVORITE_STOCK_REGISTER,
                credentialForm(userData).setText("favorite_stock_id", std::move(companyId)),
                std::move(onComplete));
}

void NetManager::favoriteRemove(const UserData& userData, std::string companyId,
                                OnComplete onComplete) {
    loadRequest(FAVORITE_STOCK_REMOVE,
                credentialForm(userData).setText("favorite_stock_id", std::move(companyId)),
                std::move(onComplete));
}

// onComplete receives the amount along with the answer, see loadPurchase.
void NetManager::buyStock(const UserData& userData, std::string companyId, int32_t amount,
                          OnBought onComplete) {
    loadPurchase(BUY_STOCK_LIMIT, userData, std::move(companyId), amount, std::move(onComplete));
}

// Another entry to the same purchase: it forwards to buyStock, so a change there applies to both.
void NetManager::buyStock3(const UserData& userData, std::string companyId, int32_t amount,
                           OnBought onComplete) {
    buyStock(userData, std::move(companyId), amount, std::move(onComplete));
}

// sellType is passed on as given; tradeIndex picks the purchase, and stockId comes back to
// onComplete so that the handler knows what was sold.
void NetManager::sellStock(const UserData& userData, std::string sellType, std::string stockId,
                           int32_t tradeIndex, OnSold onComplete, OnFail onFail) {
    loadSale(SELL_STOCK, userData, std::move(sellType), std::move(stockId), tradeIndex,
             std::move(onComplete), std::move(onFail));
}

void NetManager::consumeFameForLastLogin(const UserData& userData, OnComplete onComplete) {
    loadRequest(CONSUME_FAME_FOR_LASTLOGIN, credentialForm(userData), std::move(onComplete));
}

void NetManager::loadGamerStockPrice(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_GAMER_STOCK_PRICE, credentialForm(userData), std::move(onComplete));
}

void NetManager::loadTopRankingCompany(const UserData& userData, OnComplete onComplete,
                                       OnFail onFail) {
    loadRequest(LOAD_TOP_RANKING_COMPANY, credentialForm(userData), std::move(onComplete),
                std::move(onFail));
}

// Both experience bounds are sent as they come; minExp has to be the lower one, since they are not
// put in order here.
void NetManager::loadLevelRanking(const UserData& userData, int32_t minExp, int32_t maxExp,
                                  OnComplete onComplete, OnFail onFail) {
    loadRequest(LOAD_LEVEL_RANKING,
                credentialForm(userData).setInt("min_exp", minExp).setInt("max_exp", maxExp),
                std::move(onComplete), std::move(onFail));
}

void NetManager::loadPopularRanking(const UserData& userData, OnComplete onComplete,
                                    OnFail onFail) {
    loadRequest(LOAD_POPULAR_RANKING, credentialForm(userData), std::move(onComplete),
                std::move(onFail));
}

void NetManager::loadMyRanking(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_MY_RANKING, credentialForm(userData), std::move(onComplete));
}

// Stock contest: the share market's forms under the contest's paths.

void NetManager::loadSimulationPeriod(const UserData& userData, OnComplete onComplete) {
    // Whether this counts as a read or a change is decided by the text of the path and not by the
    // method's name; the same goes for the other requests of the contest.
    loadRequest(SIMULATION_EVENT_INFO, credentialForm(userData), std::move(onComplete));
}

void NetManager::checkSimulationParticipation(const UserData& userData, OnComplete onComplete) {
    loadRequest(SIMULATION_EVENT_PARTICIPATION, credentialForm(userData), std::move(onComplete));
}

// Sends the number of tickets charged by elapsed time, not the time itself, so the caller has to
// work out the count beforehand.
void NetManager::addTradeTicketByTimeOnServer(const UserData& userData, int32_t chargedNum,
                                              OnComplete onComplete) {
    loadRequest(SIMULATION_ADD_TICKET_BY_TIME,
                credentialForm(userData).setInt("charged_num", chargedNum), std::move(onComplete));
}

void NetManager::loadAllStockForSimulation(const UserData& userData, OnComplete onComplete) {
    loadShareList(SIMULATION_LOAD_ALL_STOCK_LIST, userData, std::move(onComplete));
}

void NetManager::loadFavoriteStockForSimulation(const UserData& userData, OnComplete onComplete) {
    loadRequest(SIMULATION_LOAD_FAVORITE_STOCK_LIST, credentialForm(userData),
                std::move(onComplete));
}

void NetManager::loadOwnStockForSimulation(const UserData& userData, OnComplete onComplete) {
    loadRequest(SIMULATION_LOAD_OWN_STOCK_LIST, credentialForm(userData), std::move(onComplete));
}

void NetManager::favoriteRegisterForSimulation(const UserData& userData, std::string companyId,
                                               OnComplete onComplete) {
    loadRequest(SIMULATION_FAVORITE_STOCK_REGISTER,
                credentialForm(userData).setText("favorite_stock_id", std::move(companyId)),
                std::move(onComplete));
}

void NetManager::favoriteRemoveForSimulation(const UserData& userData, std::string companyId,
                                             OnComplete onComplete) {
    loadRequest(SIMULATION_FAVORITE_STOCK_REMOVE,
                credentialForm(userData).setText("favorite_stock_id", std::move(companyId)),
                std::move(onComplete));
}

// Same form as buyStock under another path. Since the path belongs to the key, a purchase lost in
// the share market never passes its id to an equal one in the contest.
void NetManager::buyStockForSimulation(const UserData& userData, std::string companyId,
                                       int32_t amount, OnBought onComplete) {
    loadPurchase(SIMULATION_BUY_STOCK_LIMIT, userData, std::move(companyId), amount,
                 std::move(onComplete));
}

// Forwards in the same way as buyStock3.
void NetManager::buyStock3ForSimulation(const UserData& userData, std::string companyId,
                                        int32_t amount, OnBought onComplete) {
    buyStockForSimulation(userData, std::move(companyId), amount, std::move(onComplete));
}

void NetManager::sellStockForSimulation(const UserData& userData, std::string sellType,
                                        std::string stockId, int32_t tradeIndex, OnSold onComplete,
                                        OnFail onFail) {
    loadSale(SIMULATION_SELL_STOCK, userData, std::move(sellType), std::move(stockId), tradeIndex,
             std::move(onComplete), std::move(onFail));
}

// The amount bought comes first and the cubes paid second, both int32_t. buyTradeTicketByCube and
// buyMoneyByCube keep the same order.
void NetManager::buyChipByCube(const UserData& userData, int32_t chipAmount,
                               int32_t requiredCubeNum, OnComplete onComplete) {
    loadRequest(BUY_CHIP_BY_CUBE,
                credentialForm(userData)
                    .setInt("chip_amount", chipAmount)
                    .setInt("required_cube_num", requiredCubeNum),
                std::move(onComplete));
}

void NetManager::buyTradeTicketByCube(const UserData& userData, int32_t tradeTicketAmount,
                                      int32_t requiredCubeNum, OnComplete onComplete) {
    loadRequest(BUY_TRADE_TICKET_BY_CUBE,
                credentialForm(userData)
                    .setInt("trade_ticket_amount", tradeTicketAmount)
                    .setInt("required_cube_num", requiredCubeNum),
                std::move(onComplete));
}

void NetManager::loadTradeShopInfo(const UserData& userData, OnComplete onComplete) {
    loadRequest(SIMULATION_TRADE_SHOP_INFO, credentialForm(userData), std::move(onComplete));
}

// Similar to hireApplicant, but the price is in chips and goes out as "cost_chip" instead of
// "cost_money".
void NetManager::recruitForSimulationEventReward(const UserData& userData, int32_t cost,
                                                 std::string staffId, int32_t recruitOrder,
                                                 OnComplete onComplete) {
    loadRequest(SIMULATION_EVENT_RECRUIT,
                credentialForm(userData)
                    .setText("applicantId", std::move(staffId))
                    .setInt("cost_chip", cost)
                    .setInt("recruit_order", recruitOrder),
                std::move(onComplete));
}

// Quests and mail.

void NetManager::loadQuestProcess(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_QUEST_PROCESS, credentialForm(userData), std::move(onComplete));
}

// Six int32_t follow one another: category, order, experience, money, fame, cubes. The compiler
// accepts them in any order, so check a new call against this list.
void NetManager::takeRewardFromQuest(const UserData& userData, int32_t questCategory,
                                     int32_t questOrder, int32_t rewardExp, int32_t rewardMoney,
                                     int32_t rewardFame, int32_t rewardCube, OnComplete onComplete,
                                     OnFail onFail) {
    loadRequest(TAKE_REWARD_FROM_QUEST,
                credentialForm(userData)
                    .setInt("quest_category", questCategory)
                    .setInt("quest_order", questOrder)
                    .setInt("reward_exp", rewardExp)
                    .setInt("reward_money", rewardMoney)
                    .setInt("reward_fame", rewardFame)
                    .setInt("reward_cube", rewardCube),
                std::move(onComplete), std::move(onFail));
}

// Sends the count reached and not the step. The count is part of the key: if saving 4 timed out
// and 5 is saved next, that is a new request with a new id.
void NetManager::saveQuestCount(const UserData& userData, int32_t questCategory, int32_t questOrder,
                                int32_t questCurrentCount, OnComplete onComplete) {
    loadRequest(SAVE_QUEST_COUNT,
                credentialForm(userData)
                    .setInt("quest_category", questCategory)
                    .setInt("quest_order", questOrder)
                    .setInt("quest_current_count", questCurrentCount),
                std::move(onComplete));
}

void NetManager::loadmessage(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_MESSAGE, credentialForm(userData), std::move(onComplete));
}

// The index stays a text from the message list to the form; onComplete gets the decoded answer.
void NetManager::takeGiftFromMessage(const UserData& userData, std::string messageIndex,
                                     OnComplete onComplete) {
    loadRequest(TAKE_GIFT_FROM_MESSAGE,
                credentialForm(userData).setText("message_index", std::move(messageIndex)),
                std::move(onComplete));
}

void NetManager::messageMaker(const UserData& userData, int32_t sumStaffSalary,
                              OnComplete onComplete) {
    loadRequest(MESSSAGE_MAKER, credentialForm(userData).setInt("sum_of_salary", sumStaffSalary),
                std::move(onComplete));
}

// Campus and parking.

void NetManager::loadConstructData(const UserData& userData, OnComplete onComplete) {
    loadRequest(LOAD_CONSTRUCT, credentialForm(userData), std::move(onComplete));
}

// The three costs are doubles, while area, type, grade and status are int32_t. Grade comes before
// status here but after it in constructComplete, so arguments cannot be copied from one call to
// the other.
void NetManager::constructStart(const UserData& userData, int32_t areaId, int32_t btype,
                                int32_t grade, int32_t status, double requireMoney,
                                double requireCube, double requireFame, OnComplete onComplete) {
    loadRequest(CONSTRUCT_START,
                credentialForm(userData)
                    .setInt("area_id", areaId)
                    .setInt("btype", btype)
                    .setInt("grade", grade)
                    .setInt("status", status)
                    .setReal("requireMoney", requireMoney)
                    .setReal("requireCube", requireCube)
                    .setReal("requireFame", requireFame),
                std::move(onComplete));
}

// Mind the order: status first, then grade.
void NetManager::constructComplete(const UserData& userData, int32_t areaId, int32_t status,
                                   int32_t grade, OnComplete onComplete, OnFail onFail) {
    loadRequest(CONSTRUCT_COMPLETE,
                credentialForm(userData)
                    .setInt("area_id", areaId)
                    .setInt("status", status)
                    .setInt("grade", grade),
                std::move(onComplete), std::move(onFail));
}

// Unlike the cube requests for building and upgrading, this one names the area, so equal cube
// counts for two areas give different keys.
void NetManager::useCubeForConstruct(const UserData& userData, int32_t areaId, int32_t cubeNum,
                                     OnComplete onComplete) {
    loadRequest(USE_CUBE_CONSTRUCT,
                credentialForm(userData).setInt("area_id", areaId).setInt("cube_num", cubeNum),
                std::move(onComplete));
}

void NetManager::getConstructReward(const UserData& userData, int32_t areaId, int32_t rewardMoney,
                                    int32_t rewardFame, int32_t rewardExp, OnComplete onComplete) {
    loadRequest(GET_CONSTRUCT_REWARD,
                credentialForm(userData)
                    .setInt("area_id", areaId)
                    .setInt("reward_money", rewardMoney)
                    .setInt("reward_fame", rewardFame)
                    .setInt("reward_exp", rewardExp),
                std::move(onComplete));
}

// The price comes before the vehicle here and in buyCarByCube, where it is sent as "require_cube"
// instead of "require_money".
void NetManager::buyCarByMoney(const UserData& userData, int32_t requireMoney, int32_t vehicleIdx,
                               OnComplete onComplete) {
    loadRequest(BUY_VEHICLE_BY_MONEY,
                credentialForm(userData)
                    .setInt("require_money", requireMoney)
                    .setInt("vehicle_idx", vehicleIdx),
                std::move(onComplete));
}

void NetManager::buyCarByCube(const UserData& userData, int32_t cubeNum, int32_t vehicleIdx,
                              OnComplete onComplete) {
    loadRequest(
        BUY_VEHICLE_BY_CUBE,
        credentialForm(userData).setInt("require_cube", cubeNum).setInt("vehicle_idx", vehicleIdx),
        std::move(onComplete));
}

void NetManager::rideVehicle(const UserData& userData, int32_t vehicleIdx, OnComplete onComplete) {
    loadRequest(RIDE_VEHICLE, credentialForm(userData).setInt("vehicle_idx", vehicleIdx),
                std::move(onComplete));
}

// Takes an onFail, so the caller can react when the check does not come through.
void NetManager::gasPriceCheck(const UserData& userData, int32_t gasPrice, OnComplete onComplete,
                               OnFail onFail) {
    loadRequest(CAR_GAS_PRICE_CHECK, credentialForm(userData).setInt("gas_price", gasPrice),
                std::move(onComplete), std::move(onFail));
}

// The field name has a capital D, and it has to be spelled exactly so.
void NetManager::carAddReward(const UserData& userData, int32_t rewardMoney,
                              OnComplete onComplete) {
    loadRequest(CAR_REWARD, credentialForm(userData).setInt("reward_for_Drive", rewardMoney),
                std::move(onComplete));
}

// Stores, renaming and rewards.

void NetManager::buyMoneyByCube(const UserData& userData, int32_t moneyAmount,
                                int32_t requiredCubeNum, OnComplete onComplete) {
    loadRequest(BUY_MONEY_BY_CUBE,
                credentialForm(userData)
                    .setInt("money_amount", moneyAmount)
                    .setInt("required_cube_num", requiredCubeNum),
                std::move(onComplete));
}

// Sends only the price; the new name travels separately in tallowBrookNameChangeOnServer.
void NetManager::buyCompanyNameChangeOnServer(const UserData& userData, int32_t requiredCubeNum,
                                              OnComplete onComplete) {
    loadRequest(BUY_COMPANY_NAME_CHANGE,
                credentialForm(userData).setInt("required_cube_num", requiredCubeNum),
                std::move(onComplete));
}

// Sends the same "company_name" field as the actual renaming, and only the path makes it a check.
// Its result lies in the answer, which onComplete has to read.
void NetManager::companyNameDuplicateCheckOnServer(const UserData& userData,
                                                   std::string companyName, OnComplete onComplete) {
    loadRequest(COMPANY_NAME_CHECK,
                credentialForm(userData).setText("company_name", std::move(companyName)),
                std::move(onComplete));
}

void NetManager::tallowBrookNameChangeOnServer(const UserData& userData, std::string companyName,
                                               OnComplete onComplete) {
    loadRequest(TALLOW_BROOK_NAME_CHANGE,
                credentialForm(userData).setText("company_name", std::move(companyName)),
                std::move(onComplete));
}

// The rtid is part of the key, so two of them with the same number of cubes never share a request
// id.
void NetManager::checkRtidAndGiveCube(const UserData& userData, std::string rtid, int32_t cubeNum,
                                      OnComplete onComplete) {
    loadRequest(
        CHECK_RTID_AND_GIVE_CUBE,
        credentialForm(userData).setText("rtid", std::move(rtid)).setInt("cube_num", cubeNum),
        std::move(onComplete));
}

// placement goes out unchanged, and a given onFail has to close the busy wait itself.
void NetManager::getRewardByGiftBox(const UserData& userData, std::string placement,
                                    OnComplete onComplete, OnFail onFail) {
    loadRequest(GET_REWARD_BY_GIFT_BOX,
                credentialForm(userData).setText("placement", std::move(placement)),
                std::move(onComplete), std::move(onFail));
}

// The code is sent as the caller passes it, without trimming or a change of case.
void NetManager::veryfyEarlyBirdCode(const UserData& userData, std::string code,
                                     OnComplete onComplete) {
    loadRequest(VERIFY_EB_CODE, credentialForm(userData).setText("code", std::move(code)),
                std::move(onComplete));
}

}  // namespace game
