#pragma once
// The built tallowbrook-server run as a child process, as a player's machine would run it.
#include <sys/types.h>

#include <string>
#include <vector>

namespace server_test {

class ServerProgram {
public:
    // Starts the program with these arguments and waits (bounded) for it to say where it
    // listens; url() is empty when it did not.
    explicit ServerProgram(const std::vector<std::string>& arguments);
    ~ServerProgram();

    const std::string& url() const { return url_; }
    // Everything the program wrote to stdout and stderr until it said where it listens, or
    // until it ended.
    const std::string& output() const { return output_; }

    // Ends the program at once, as a crash or a power cut would.
    void killHard();
    // Asks it to stop and returns its exit status (-1 when it did not end in time).
    int terminate();
    // Waits (bounded) for a program that ends by itself and returns its exit status.
    int exitStatus();

    static std::string path();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string url_;
    std::string output_;
};

}  // namespace server_test
