/*
 * Runs the server's binary as a child process and reads its output through a pipe until it names
 * its address. `url_` is set only once that line is complete, so a child that ends early or stays
 * silent leaves it unset. `killHard`, `terminate` and `exitStatus` each collect the child and then
 * clear `pid_`, after which further calls do nothing.
 */
#include "tests/server/ServerProgram.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace server_test {

namespace {

constexpr auto kPatience = std::chrono::seconds(10);

// Waits for the child to end, at most kPatience; its exit status, or -1.
int reap(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        // Does not block, so the loop can keep to its deadline.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal gives 128 plus its number: 137 for SIGKILL, which is 9.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // A bounded wait on the child: poll without descriptors as a short pause.
        poll(nullptr, 0, 5);
    }
    return -1;
}

}  // namespace

std::string ServerProgram::path() {
    return std::string(TB_BINARY_DIR) + "/server/tallowbrook-server";
}

ServerProgram::ServerProgram(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string program = path();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        // `_exit` skips the exit handlers and buffers copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, reading would never report the child's end.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
    if (pid_ < 0) return;

    const std::string marker = "listening on ";
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) break;  // the program ended
        output_.append(buffer, static_cast<size_t>(n));
        const auto at = output_.find(marker);
        // A read may stop mid-line, so all output so far is searched and the newline awaited.
        const auto end = at == std::string::npos ? at : output_.find('\n', at);
        if (end != std::string::npos) {
            url_ = output_.substr(at + marker.size(), end - at - marker.size());
            break;
        }
    }
}

ServerProgram::~ServerProgram() {
    if (pid_ > 0) killHard();
    if (out_ >= 0) close(out_);
}

void ServerProgram::killHard() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    reap(pid_);
    pid_ = -1;
}

int ServerProgram::terminate() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const int status = reap(pid_);
    // Still running after kPatience.
    if (status == -1) killHard();
    pid_ = -1;
    return status;
}

int ServerProgram::exitStatus() {
    if (pid_ <= 0) return -1;
    const int status = reap(pid_);
    if (status == -1) killHard();
    pid_ = -1;
    return status;
}

}  // namespace server_test
