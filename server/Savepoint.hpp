#pragma once
#include "server/Database.hpp"

namespace server {

// A mark inside a transaction that what was written since can go back to. It is released, its
// writes kept in the transaction, unless rollBack() undoes them first.
class Savepoint {
public:
    explicit Savepoint(Database& db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void rollBack();

private:
    Database& db_;
};

}  // namespace server
