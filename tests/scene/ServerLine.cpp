/*
 * Relays each request to the real server unless its operation has a fault set. The handlers look
 * the fault up under the lock, then end the answer early, sleep until the generation changes, or
 * forward with the lock released. Mending and closing both raise the generation to wake the
 * sleepers.
 */
#include "tests/scene/ServerLine.hpp"

namespace scene {

namespace {

// "/tallowbrook/settings/settings.json" -> "settings", "/hire_applicant.php" -> "hire_applicant".
std::string operationOf(const std::string& path) {
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole path is taken as the
    // name.
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

ServerLine::ServerLine(std::function<int()> serverPort) : serverPort_(std::move(serverPort)) {
    auto carry = [this](const httplib::Request& req, httplib::Response& res) {
        this->carry(req, res);
    };
    line_.Get(".*", carry);
    line_.Post(".*", carry);
    port_ = line_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { line_.listen_after_bind(); });
}

ServerLine::~ServerLine() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        ++generation_;
    }
    // Held handlers must wake before the thread is joined, as the server waits for its running
    // handlers; closing_ makes them return without forwarding.
    mended_.notify_all();
    line_.stop();
    thread_.join();
}

void ServerLine::fail(const std::string& operation, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[operation] = fault;
}

void ServerLine::mend() {
    {
        std::lock_guard lock(mutex_);
        faults_.clear();
        ++generation_;
    }
    mended_.notify_all();
}

int ServerLine::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

int ServerLine::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void ServerLine::carry(const httplib::Request& req, httplib::Response& res) {
    {
        std::unique_lock lock(mutex_);
        const auto fault = faults_.find(operationOf(req.path));
        if (fault != faults_.end() && fault->second == Fault::Drop) {
            ++dropped_;
            // Headers go out, then the connection closes before the answer's first byte.
            res.set_chunked_content_provider("text/plain",
                                             [](size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (fault != faults_.end()) {
            // Goes up only, so held() still counts a request after mend has let it go.
            ++held_;
            const int heldAt = generation_;
            // Waiting frees the lock, so fail and mend can still run. Comparing generations, not
            // faults_, releases this request even if the test sets the same fault again before it
            // wakes.
            mended_.wait(lock, [&] { return generation_ != heldAt; });
            if (closing_) return;
        }
    }
    forward(req, res);
}

void ServerLine::forward(const httplib::Request& req, httplib::Response& res) {
    httplib::Client server("127.0.0.1", serverPort_());
    const std::string type = req.get_header_value("Content-Type");
    // Only the path, and for a POST the body and its content type, travel on; other request
    // headers stay behind.
    const auto answer =
        req.method == "POST" ? server.Post(req.path, req.body, type) : server.Get(req.path);
    if (!answer) {
        res.status = 502;
        return;
    }
    res.status = answer->status;
    res.set_content(answer->body, answer->get_header_value("Content-Type"));
}

}  // namespace scene
