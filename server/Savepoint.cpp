#include "server/Savepoint.hpp"

namespace server {

Savepoint::Savepoint(Database& db) : db_(db) {
    db_.execute("SAVEPOINT handler");
}

Savepoint::~Savepoint() {
    try {
        db_.execute("RELEASE handler");
    } catch (...) {
        // A failed statement may have ended the transaction; its rollback takes the mark along.
    }
}

void Savepoint::rollBack() {
    db_.execute("ROLLBACK TO handler");
}

}  // namespace server
