/*
 * Lends each connection with a transaction open for the Reader's whole life; a Reader refers to
 * its pool, which must outlive it.
 */
#include "server/ReadConnections.hpp"

namespace server {

ReadConnections::Reader::Reader(ReadConnections& pool, std::unique_ptr<Database> db)
    : pool_(pool), db_(std::move(db)) {
    db_->execute("BEGIN");
}

ReadConnections::Reader::~Reader() {
    try {
        // Must come before the connection turns idle, as the next Reader's BEGIN would fail inside
        // an open transaction.
        db_->execute("COMMIT");
    } catch (...) {
        // A connection that cannot end its read is not lent again.
        return;
    }
    std::lock_guard lock(pool_.mutex_);
    pool_.idle_.push_back(std::move(db_));
}

void ReadConnections::Reader::renew() {
    db_->execute("COMMIT");
    db_->execute("BEGIN");
}

ReadConnections::Reader ReadConnections::take() {
    std::unique_ptr<Database> db;
    {
        // Held for the list alone, so opening a file delays no other request.
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            db = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    if (!db) db = std::make_unique<Database>(path_, Database::Access::ReadOnly);
    return Reader(*this, std::move(db));
}

}  // namespace server
