#pragma once
// Read-only connections to the server's file, for requests that only read: in write-ahead mode
// each reads a snapshot of the last commit while the one writer goes on, so a read waits for no
// write and holds up none. Connections are opened as requests need them and kept for the next.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Database.hpp"

namespace server {

class ReadConnections {
public:
    explicit ReadConnections(std::string path) : path_(std::move(path)) {}

    // A connection lent to one request, reading one snapshot from its first read until it is
    // given back (or renewed).
    class Reader {
    public:
        Reader(ReadConnections& pool, std::unique_ptr<Database> db);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        Database& db() { return *db_; }
        // Ends the snapshot, which holds nothing up from then on: the next read takes a new
        // one, seeing every write committed by then.
        void renew();

    private:
        ReadConnections& pool_;
        std::unique_ptr<Database> db_;
    };

    Reader take();

private:
    std::string path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace server
