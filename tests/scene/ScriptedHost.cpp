/*
 * Serves the settings file and one POST route for every operation from its own thread on a
 * loopback port, with replies the test can change between requests. The handlers and the test's
 * setters and getters share the fields under one lock.
 */
#include "tests/scene/ScriptedHost.hpp"

namespace scene {

ScriptedHost::ScriptedHost() {
    host_.Get("/tallowbrook/settings/settings.json",
              [this](const httplib::Request&, httplib::Response& res) {
                  std::lock_guard lock(mutex_);
                  res.set_content(settings_, "application/json");
              });
    host_.Post(R"(/game/(\w+)\.php)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        lastOperation_ = req.matches[1];
        lastForm_ = req.params;
        res.status = status_;
        res.set_content(answer_, "text/plain");
    });
    // Binding before the thread starts means port_ is set by the time the constructor returns, so
    // origin() reads it without the lock.
    port_ = host_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { host_.listen_after_bind(); });
}

ScriptedHost::~ScriptedHost() {
    // The thread sits in listen_after_bind until the server stops, so joining first would wait for
    // ever.
    host_.stop();
    thread_.join();
}

void ScriptedHost::settingsFile(std::string body) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(body);
}

void ScriptedHost::answerWith(std::string body, int status) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(body);
    status_ = status;
}

std::string ScriptedHost::lastOperation() const {
    std::lock_guard lock(mutex_);
    return lastOperation_;
}

httplib::Params ScriptedHost::lastForm() const {
    std::lock_guard lock(mutex_);
    return lastForm_;
}

}  // namespace scene
