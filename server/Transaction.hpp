#pragma once
#include "server/Database.hpp"

namespace server {

// Everything between construction and commit() lands together or not at all. It takes the
// write lock at once, so a check made inside it still holds when the change is written.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace server
