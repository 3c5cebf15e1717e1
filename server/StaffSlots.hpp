#pragma once
// An account's staff slots as the server keeps them: slot 0 is the CEO's, a slot without a row
// is free, and only the slots the open floors and the bought boxes allow can be filled.
// Callers hold the server's database lock.
#include <cstdint>
#include <optional>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class StaffSlots {
public:
    struct Member {
        int64_t staffId = 0;
        int64_t exp = 0;
        int64_t floor = 0;
        int64_t rank = 0;
    };

    StaffSlots(Database& db, int64_t account) : db_(db), account_(account) {}

    // Four per open floor, the edition's extra ones and the bought ones.
    int64_t usable(const Edition& edition);
    // The lowest free slot below the usable count, or none when every one is taken.
    std::optional<int64_t> firstFree(const Edition& edition);
    std::optional<Member> member(int64_t slot);

    // A new member at level 1, rank 0, unplaced and without stress.
    void hire(int64_t slot, int64_t staffId);
    void setRank(int64_t slot, int64_t rank);
    void fire(int64_t slot);

    // The member's stress, 0 to 100; none for a free slot.
    std::optional<int64_t> stress(int64_t slot);
    void setStress(int64_t slot, int64_t stress);
    void setExp(int64_t slot, int64_t exp);
    // Every member of the company, at work or not, rests his stress away.
    void restEveryone();
    // Every member's pay by his level, the CEO's included.
    int64_t salarySum();

private:
    Database& db_;
    int64_t account_;
};

}  // namespace server
