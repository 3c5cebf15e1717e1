#pragma once
// The line between the game and its server, as a bad network makes it: every request goes on
// to the server and back, except those of an operation the test names, which the line drops
// (the connection closes with no answer) or holds (no answer comes until the test lets them go).
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace scene {

class ServerLine {
public:
    enum class Fault { Drop, Hold };

    // In front of the server on `serverPort` (asked anew for each request, so that a server
    // started again on another port is still reached).
    explicit ServerLine(std::function<int()> serverPort);
    ~ServerLine();
    ServerLine(const ServerLine&) = delete;
    ServerLine& operator=(const ServerLine&) = delete;

    // The address the game speaks to in place of the server's.
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Every later request whose path ends in `operation` ".php" (the settings file: "settings")
    // meets `fault`, until `mend`.
    void fail(const std::string& operation, Fault fault);
    // The line carries everything again; held requests go on to the server, whose answers
    // reach whoever still waits for them.
    void mend();
    // Requests the line holds or has dropped so far.
    int held() const;
    int dropped() const;

private:
    void carry(const httplib::Request& req, httplib::Response& res);
    void forward(const httplib::Request& req, httplib::Response& res);

    std::function<int()> serverPort_;
    httplib::Server line_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable mended_;
    std::map<std::string, Fault> faults_;
    int held_ = 0;
    int dropped_ = 0;
    // Counts mends and the end, so that a held request knows when to go on.
    int generation_ = 0;
    bool closing_ = false;
};

}  // namespace scene
