#pragma once
// A floor runs one project at a time. From its start until its reward is collected the
// project's figures rest on the team that started it, so that team stays as it is: nobody is
// seated on the floor, taken off it or fired from it. Callers hold the server's database lock.
#include <cstdint>

#include "server/Database.hpp"

namespace server {

class FloorProjects {
public:
    static constexpr int64_t SLOTS_PER_FLOOR = 3;

    // A project of the floor is running, or finished and not yet collected.
    static bool isBusy(Database& db, int64_t account, int64_t floor);
};

}  // namespace server
