#include "server/Schema.hpp"

#include <array>
#include <string>

#include "server/DatabaseError.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

// Rows that a new account does not need are absent: a floor without a row is closed, a
// project slot without a row is idle, and so on; the readers give the defaults.
constexpr std::array kSteps = {
    R"sql(
CREATE TABLE accounts (
    idx INTEGER PRIMARY KEY,
    edition TEXT NOT NULL,
    gamer_id TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    session_key INTEGER NOT NULL,
    public_id TEXT NOT NULL UNIQUE,
    company_name TEXT NOT NULL,
    ceo_name TEXT NOT NULL,
    app_type INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    money INTEGER NOT NULL,
    cube INTEGER NOT NULL,
    fame INTEGER NOT NULL,
    ticket INTEGER NOT NULL,
    stock_price INTEGER NOT NULL,
    add_staff_box INTEGER NOT NULL DEFAULT 0,
    UNIQUE (edition, gamer_id),
    UNIQUE (edition, company_name)
);
CREATE TABLE bank_products (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    kind INTEGER NOT NULL,
    level INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    complete INTEGER NOT NULL,
    PRIMARY KEY (account, kind)
);
CREATE TABLE staff (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    slot INTEGER NOT NULL,
    staff_id INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    floor INTEGER NOT NULL,
    room INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    stress INTEGER NOT NULL,
    PRIMARY KEY (account, slot)
);
CREATE TABLE projects (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    project INTEGER NOT NULL,
    sum_of_work INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    complete INTEGER NOT NULL,
    PRIMARY KEY (account, project)
);
CREATE TABLE floors (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    floor INTEGER NOT NULL,
    is_open INTEGER NOT NULL,
    build_start INTEGER NOT NULL,
    PRIMARY KEY (account, floor)
);
CREATE TABLE floor_upgrades (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    floor INTEGER NOT NULL,
    level INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    complete INTEGER NOT NULL,
    PRIMARY KEY (account, floor)
);
CREATE TABLE staff_book (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    staff_id INTEGER NOT NULL,
    PRIMARY KEY (account, staff_id)
);
CREATE TABLE vehicles (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    vehicle INTEGER NOT NULL,
    state INTEGER NOT NULL,
    PRIMARY KEY (account, vehicle)
);
CREATE TABLE quests (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    category INTEGER NOT NULL,
    quest_order INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (account, category, quest_order)
);
)sql",
    // Levels whose level-up reward has been paid, so that each is paid once.
    R"sql(
CREATE TABLE level_rewards (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    level INTEGER NOT NULL,
    PRIMARY KEY (account, level)
);
)sql",
    // What a running project's start was granted beside its work sum: the synergy bonus of
    // its money, and whether cubes paid for its finish before its time was up.
    R"sql(
CREATE TABLE project_terms (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    project INTEGER NOT NULL,
    synergy INTEGER NOT NULL,
    paid_finish INTEGER NOT NULL,
    PRIMARY KEY (account, project)
);
)sql",
    // Cubes paid to finish an upgrade at once, kept until the completion that names the floor.
    R"sql(
CREATE TABLE upgrade_speedups (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    cubes INTEGER NOT NULL
);
)sql",
    // What taps on the tower (mended desks, visitors) have paid in their current period.
    R"sql(
CREATE TABLE tap_rewards (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    kind TEXT NOT NULL,
    period_start INTEGER NOT NULL,
    paid INTEGER NOT NULL,
    claims INTEGER NOT NULL,
    PRIMARY KEY (account, kind)
);
)sql",
    // When each account's last rewarded video was paid, so that one video pays once.
    R"sql(
CREATE TABLE video_rewards (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    paid_at INTEGER NOT NULL
);
)sql",
    // Gas paid for a drive whose reward is still to come, with the most that drive can pay.
    R"sql(
CREATE TABLE drive_checks (
    idx INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    most_paid INTEGER NOT NULL
);
)sql",
    // The share market: each listed company's recent prices by period (players' companies by
    // their public id, beside the house companies the market opens with), and per account and
    // board (0 normal play, 1 the trading event) its holdings and favourites.
    R"sql(
CREATE TABLE share_prices (
    public_id TEXT NOT NULL,
    period INTEGER NOT NULL,
    price INTEGER NOT NULL,
    PRIMARY KEY (public_id, period)
);
CREATE TABLE house_companies (
    public_id TEXT PRIMARY KEY,
    edition TEXT NOT NULL,
    name TEXT NOT NULL,
    size INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    first_price INTEGER NOT NULL,
    trade_stop INTEGER NOT NULL DEFAULT 0,
    trash INTEGER NOT NULL DEFAULT 0
);
INSERT INTO house_companies (public_id, edition, name, size, exp, first_price) VALUES
    ('5f0c2a9e41d87b3c6e19a0f4d2b8c713', 'ko', '냇가상사', 6, 42000, 1850),
    ('a83e1b7d09c24f56b1e0d9a27c4f6e38', 'ko', '구름다리랩', 12, 310000, 4200),
    ('2d94f6b0c1a7e3859d0b4c6a1e7f2d90', 'ko', '솔바람게임즈', 3, 8000, 920),
    ('c7b15e3a9f0d42e68a1c7b3e5d9f0a24', 'ko', '별빛물산', 20, 1250000, 12800),
    ('0e6a4d2c8b1f93a75e0c2d4b6a8f1e37', 'ko', '파란돌전자', 9, 96000, 2600),
    ('91d3b7f5a0c2e48d6b9f1a3c5e7d0b62', 'ja', '小川商事', 6, 42000, 1850),
    ('4b8f0d6e2a9c15b73f8e0a2d4c6b9e15', 'ja', '雲橋ラボ', 12, 310000, 4200),
    ('e2c60a4f8d1b37e95c2a0f6d8b4e1c79', 'ja', '松風ゲームズ', 3, 8000, 920),
    ('7a1e9c3b5d0f28a64e7c1b9d3f5a0e86', 'ja', '星灯物産', 15, 1250000, 12800),
    ('d05b8e2f6a3c91d47b0e8f2a6c3d9b51', 'ja', '青石電子', 9, 96000, 2600);
CREATE TABLE share_holdings (
    trade_idx INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    board INTEGER NOT NULL,
    public_id TEXT NOT NULL,
    -- what the whole purchase cost
    bought_price INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    bought_at INTEGER NOT NULL
);
CREATE INDEX share_holdings_by_account ON share_holdings (account, board);
CREATE INDEX share_holdings_by_company ON share_holdings (public_id, bought_at);
CREATE TABLE share_favorites (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    board INTEGER NOT NULL,
    public_id TEXT NOT NULL,
    PRIMARY KEY (account, board, public_id)
);
)sql",
    // Rewarded videos by cycle rather than by the time of the last one; the cube stores'
    // trading-event purchases.
    R"sql(
DROP TABLE video_rewards;
CREATE TABLE video_cycles (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    shop_count INTEGER NOT NULL DEFAULT 0,
    rest_start INTEGER NOT NULL DEFAULT -1,
    gift_seed INTEGER NOT NULL,
    gift_paid_for INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE event_wallets (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    chips INTEGER NOT NULL DEFAULT 0,
    trade_tickets INTEGER NOT NULL DEFAULT 0,
    chip_buys INTEGER NOT NULL DEFAULT 0
);
)sql",
    // A project's duration, fixed at its start from the team that started it; projects
    // started before it was kept have none and are timed from their work sum.
    R"sql(
ALTER TABLE project_terms ADD COLUMN duration INTEGER;
)sql",
    // The answers to requests that named themselves, so that one sent again after a lost
    // answer gets the same answer and is not carried out twice.
    R"sql(
CREATE TABLE request_answers (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    request_id TEXT NOT NULL,
    answer TEXT NOT NULL,
    answered_at INTEGER NOT NULL,
    PRIMARY KEY (account, request_id)
);
)sql",
    // When each account last signed in, which the market shows as its owner's attendance, and
    // the server day on which the account last paid fame to see an attendance.
    R"sql(
CREATE TABLE sign_ins (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    signed_in_at INTEGER NOT NULL
);
CREATE TABLE attendance_looks (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    paid_day INTEGER NOT NULL
);
)sql",
    // The trading event: one per edition, open until its closing time; per account the moment
    // from which its trade tickets are counted and the tickets the clock has given since.
    R"sql(
CREATE TABLE trading_events (
    edition TEXT PRIMARY KEY,
    period TEXT NOT NULL,
    closing_time INTEGER NOT NULL
);
CREATE TABLE event_entries (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    charged_time INTEGER NOT NULL,
    tickets_by_time INTEGER NOT NULL DEFAULT 0
);
)sql",
    // Each account's campus: one record per plot it ever built on (or cleared), with the
    // running construction, the grade, the reward period and whether cubes paid for the rest
    // of the construction. A plot without a record is empty, or holds its old house.
    R"sql(
CREATE TABLE campus_plots (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    area_id INTEGER NOT NULL,
    btype INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    status INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    reward_start_time INTEGER NOT NULL,
    paid_finish INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, area_id)
);
)sql",
    // Rewards from outside the game loop: the offer wall's rewards as its provider reported
    // them (each credited once), the pseudonymous id the provider knows a company by, unused
    // rights to a new company name, and the promotion codes with who has redeemed each.
    R"sql(
CREATE TABLE analytics_ids (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    analytics_id TEXT NOT NULL UNIQUE
);
CREATE TABLE offer_wall_rewards (
    reward_key TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    quantity INTEGER NOT NULL,
    credited INTEGER NOT NULL
);
CREATE TABLE rename_rights (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    bought_at INTEGER NOT NULL
);
CREATE TABLE promotion_codes (
    code TEXT PRIMARY KEY
);
CREATE TABLE promotion_redemptions (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    code TEXT NOT NULL REFERENCES promotion_codes(code),
    PRIMARY KEY (account, code)
);
)sql",
    // The trade shop's hires, one row each, by the closing time of the event they were made in:
    // a player's takes and an edition's stock count per event.
    R"sql(
CREATE TABLE trade_shop_hires (
    idx INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    edition TEXT NOT NULL,
    event_closing_time INTEGER NOT NULL,
    offer_row INTEGER NOT NULL,
    hired_at INTEGER NOT NULL
);
CREATE INDEX trade_shop_hires_by_event ON trade_shop_hires (edition, event_closing_time);
)sql",
    // Chip buys counted per trading event (by its closing time); each rewarded-video view as
    // the video network confirmed it, paid once; per account the seed of the spy's and the
    // reporter's visits and the paid taps of each visit.
    R"sql(
ALTER TABLE event_wallets ADD COLUMN chip_buys_event INTEGER NOT NULL DEFAULT 0;
CREATE TABLE video_views (
    view_key TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    confirmed_at INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE visitor_seeds (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    seed INTEGER NOT NULL
);
CREATE TABLE visitor_visits (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    visitor TEXT NOT NULL,
    appeared_at INTEGER NOT NULL,
    taps INTEGER NOT NULL,
    PRIMARY KEY (account, visitor, appeared_at)
);
)sql",
    // Each player's mailbox (a taken mail is deleted, so it is taken once) and the server time of
    // the last salary bill.
    R"sql(
CREATE TABLE mails (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    sender_kind TEXT NOT NULL,
    sender TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    made_at INTEGER NOT NULL,
    type TEXT NOT NULL,
    amount INTEGER NOT NULL
);
CREATE INDEX mails_by_account ON mails (account, made_at);
CREATE TABLE salary_paydays (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    paid_at INTEGER NOT NULL
);
)sql",
    // An entry belongs to the event it was made in (by its closing time): the next event
    // starts its ticket clock afresh.
    R"sql(
ALTER TABLE event_entries ADD COLUMN event_closing_time INTEGER NOT NULL DEFAULT 0;
)sql",
    // The beginner's hour of each account, from the moment the game said it starts; accounts
    // made before it was kept count as having had theirs long ago. A running project keeps the
    // ratio its start was given (5 for a floor's first project inside the hour, else 1).
    R"sql(
CREATE TABLE beginners_wings (
    account INTEGER PRIMARY KEY REFERENCES accounts(idx),
    start_time INTEGER NOT NULL
);
INSERT INTO beginners_wings (account, start_time) SELECT idx, 0 FROM accounts;
ALTER TABLE project_terms ADD COLUMN time_bonus_ratio INTEGER NOT NULL DEFAULT 1;
)sql",
    // A paid gas holds the roll of its drive: the reward is that roll's money alone, once;
    // checks made before the roll was kept pay nothing. The server's own secrets (the key of the
    // share prices' walk), made at their first use. Each company's income, all the money that
    // ever came in, and where it stood when a loan started or fell due: an overdue loan is
    // repaid with a share of what came in since. The key a company's name is compared by
    // (companies named before it was kept are compared by their names).
    R"sql(
DROP TABLE drive_checks;
CREATE TABLE drive_checks (
    idx INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(idx),
    reward INTEGER NOT NULL,
    checked_at INTEGER NOT NULL
);
CREATE INDEX drive_checks_by_account ON drive_checks (account, reward);
CREATE TABLE server_secrets (
    name TEXT PRIMARY KEY,
    secret TEXT NOT NULL
);
ALTER TABLE accounts ADD COLUMN income INTEGER NOT NULL DEFAULT 0;
CREATE TRIGGER accounts_income AFTER UPDATE OF money ON accounts WHEN NEW.money > OLD.money
BEGIN
    UPDATE accounts SET income = income + (NEW.money - OLD.money) WHERE idx = NEW.idx;
END;
ALTER TABLE bank_products ADD COLUMN income_mark INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN company_key TEXT;
CREATE UNIQUE INDEX accounts_company_key ON accounts (edition, company_key);
)sql",
    // The customers' offers taken, by the second each customer arrived.
    R"sql(
CREATE TABLE customer_offers (
    account INTEGER NOT NULL REFERENCES accounts(idx),
    arrived_at INTEGER NOT NULL,
    PRIMARY KEY (account, arrived_at)
);
)sql",
};

}  // namespace

int Schema::latestVersion() {
    return static_cast<int>(kSteps.size());
}

void Schema::refuseNewer(Database& db) {
    const int at = db.schemaVersion();
    if (at > latestVersion())
        throw DatabaseError("the database was written by a newer server (schema " +
                            std::to_string(at) + ")");
}

void Schema::migrate(Database& db) {
    refuseNewer(db);
    const int at = db.schemaVersion();
    for (int step = at; step < latestVersion(); ++step) {
        Transaction tx(db);
        db.execute(kSteps[step]);
        // PRAGMA takes no parameters; the number is ours.
        db.execute(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        tx.commit();
    }
}

}  // namespace server
