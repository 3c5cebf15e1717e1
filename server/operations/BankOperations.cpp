// The end of a bank product's term, as the game reports it.
#include <algorithm>

#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

constexpr int kRefused = 0;

// The product's table and the highest level it has rows for: loan 1, deposit 2, investment 3.
const game::TableDocument* productTable(const game::IXmlData& tables, int64_t product,
                                        int32_t& levelCap) {
    switch (product) {
        case 1:
            levelCap = 100;
            return &tables.loanXML();
        case 2:
            levelCap = 100;
            return &tables.depositXML();
        case 3:
            levelCap = 40;
            return &tables.investXML();
        default:
            return nullptr;
    }
}

}  // namespace

// A running product whose term has passed by the server's clock is marked over; a product that
// is free, already over or still running is refused and stays as it is. Either answer names the
// product asked about: only `success` tells them apart.
Answer GameServer::bankProductComplete(const Session& session) {
    const auto product = session.form.integer("product_num").value_or(0);
    Answer refused;
    refused.set("success", kRefused)
        .set("currentTime", session.now)
        .set("bankProductKind", product);
    int32_t levelCap = 0;
    const game::TableDocument* table =
        productTable(EditionTables::of(session.edition), product, levelCap);
    if (!table) return refused;

    auto running = db_.prepare(
        "SELECT level, start_time, complete FROM bank_products WHERE account = ?1 AND kind = ?2");
    running.bind(1, session.account).bind(2, product);
    if (!running.step() || running.integer(1) < 0 || running.integer(2) == 1) return refused;
    const int64_t level = std::clamp<int64_t>(running.integer(0), 1, levelCap);
    const game::TableRow row = table->row(static_cast<int>(level - 1));
    if (!row.exists() || session.now - running.integer(1) < row.int64Value("requiredTime"))
        return refused;

    db_.prepare("UPDATE bank_products SET complete = 1 WHERE account = ?1 AND kind = ?2")
        .bind(1, session.account)
        .bind(2, product)
        .run();
    return Answer()
        .set("success", 1)
        .set("currentTime", session.now)
        .set("bankProductKind", product);
}

}  // namespace server
