// The rewards of rewarded videos and the company-name check of the rename popup.
#include <algorithm>
#include <optional>
#include <string>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnalyticsIds.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/SignUpRules.hpp"
#include "server/Transaction.hpp"
#include "server/VideoCycles.hpp"
#include "server/VideoViews.hpp"

namespace server {

namespace {

using game::PlayerLevels;
using game::VideoRewards;

struct Kind {
    const char* type;
    const char* column;
    const char* field;
};
constexpr Kind kKinds[] = {{"money", "money", "gamerMoney"},
                           {"fame", "fame", "gamerFame"},
                           {"ticket", "ticket", "gamerTicket"},
                           {"cube", "cube", "gamerCube"}};

// The latest gift box of the account that can still be waiting for its video and has not been
// paid; none when no such box showed up.
std::optional<int64_t> unpaidGiftBox(const VideoCycle& cycle, int64_t now) {
    const int64_t earliest = std::max(
        cycle.giftPaidFor + 1, now - VideoRewards::GIFT_BOX_STAY - VideoRewards::LONGEST_VIDEO);
    for (int64_t second = now; second >= earliest; --second)
        if (VideoRewards::giftBoxAppears(cycle.giftSeed, second)) return second;
    return std::nullopt;
}

}  // namespace

bool GameServer::rewardedVideoWatched(std::string_view analyticsId, std::string_view viewKey) {
    if (viewKey.empty()) return false;
    std::lock_guard lock(dbMutex_);
    Transaction tx(db_);
    const auto account = AnalyticsIds::accountOf(db_, analyticsId);
    if (!account) return false;
    VideoViews::confirm(db_, *account, viewKey, now());
    tx.commit();
    return true;
}

// A finished video of the cube store's free row ("shop") or of the lobby's gift box ("gift"):
// the server rolls the reward and pays it into its balance, only for a view the video network
// confirmed for this company, once. The free row pays three videos a cycle and then rests; a
// gift is paid once for a box that showed up by the account's seed.
Answer GameServer::getRewardByGiftBox(const Session& session) {
    const std::string placement = session.form.text("placement");
    VideoCycle cycle = VideoCycle::read(db_, session.account);
    const auto view = VideoViews::claimable(db_, session.account, session.now);
    auto refused = [&cycle] {
        Answer answer;
        answer.set("success", kRefused);
        cycle.addTo(answer);
        return answer;
    };

    if (!view) return refused();

    VideoRewards::Reward reward;
    if (placement == "shop") {
        if (VideoRewards::restLeft(cycle.restStart, session.now) > 0) return refused();
        reward = {"cube", VideoRewards::shopCubes(random_->next())};
        if (++cycle.shopCount >= VideoRewards::SHOP_VIDEOS_PER_CYCLE) {
            cycle.shopCount = 0;
            cycle.restStart = session.now;
        }
    } else if (placement == "gift") {
        const auto box = unpaidGiftBox(cycle, session.now);
        if (!box) return refused();
        const int32_t level = PlayerLevels::levelOf(AccountBalances::of(db_, session.account).exp);
        const double kindDraw = random_->next();
        reward = VideoRewards::gift(kindDraw, random_->next(), level);
        cycle.giftPaidFor = *box;
    } else {
        return refused();
    }

    for (const Kind& kind : kKinds) {
        if (reward.type != kind.type) continue;
        // The column comes from the table above, never from the request.
        auto balance = db_.prepare(
            ("SELECT " + std::string(kind.column) + " FROM accounts WHERE idx = ?1").c_str());
        balance.bind(1, session.account);
        if (!balance.step()) return refused();
        const int64_t paid = balance.integer(0) + reward.amount;
        db_.prepare(
               ("UPDATE accounts SET " + std::string(kind.column) + " = ?1 WHERE idx = ?2").c_str())
            .bind(1, paid)
            .bind(2, session.account)
            .run();
        cycle.write(db_, session.account);
        VideoViews::markPaid(db_, *view);
        Answer answer;
        answer.set("success", kDone)
            .set("rewardType", reward.type)
            .set("rewardAmount", reward.amount)
            .set(kind.field, paid);
        cycle.addTo(answer);
        return answer;
    }
    return refused();
}

// 1 the name is free, 2 no usable name was given, 5 the name is taken in this edition.
Answer GameServer::companyNameCheck(const Session& session) {
    // Judged in the form names are stored in, as the rename itself is.
    const auto name = SignUpRules::normalName(session.form.text("company_name"));
    if (!name) return Answer().set("success", rename_codes::kNoUsableName);
    if (accounts_.companyNameTaken(session.edition, *name))
        return Answer().set("success", rename_codes::kNameTaken);
    return Answer().set("success", kDone);
}

}  // namespace server
