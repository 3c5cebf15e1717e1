#pragma once
#include "server/Database.hpp"

namespace server {

// The tables of the game, as numbered steps. A file is moved forward from the step it is at;
// steps are only ever added at the end, never changed once shipped.
class Schema {
public:
    // Refuses a file that a newer server has written, before anything in it is changed.
    static void refuseNewer(Database& db);
    static void migrate(Database& db);
    static int latestVersion();
};

}  // namespace server
