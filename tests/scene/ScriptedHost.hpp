#pragma once
// A stand-in for the settings host and the game server that answers what the test sets: the
// settings file, and one fixed answer (with its HTTP status) to every operation, keeping the
// last operation asked and its form. The host answers on its own thread, where a request of a
// game just quit may still be, so what it answers and what it was asked are kept under a lock.
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>

namespace scene {

class ScriptedHost {
public:
    ScriptedHost();
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // The settings host's address, and the server root under it.
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string serverRoot() const { return origin() + "/game/"; }

    void settingsFile(std::string body);
    void answerWith(std::string body, int status = 200);
    std::string lastOperation() const;
    httplib::Params lastForm() const;

private:
    httplib::Server host_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string settings_ = R"({"code":0})";
    std::string answer_;
    int status_ = 200;
    std::string lastOperation_;
    httplib::Params lastForm_;
};

}  // namespace scene
