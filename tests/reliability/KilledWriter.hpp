#pragma once
// A child process that writes states 1, 2, 3, ... in a loop and is killed with SIGKILL at a
// random point of one of its writes. The two counters, in memory shared with the parent, tell
// which state the child last began and last finished, so that the parent can check that what is
// on disk is exactly the old state or the new one.
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>

namespace reliability {

struct WriteProgress {
    std::atomic<int64_t> started{0};
    std::atomic<int64_t> finished{0};
};

class KilledWriter {
public:
    KilledWriter() {
        void* shared = mmap(nullptr, sizeof(WriteProgress), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("no shared memory");
        progress_ = new (shared) WriteProgress;
    }
    ~KilledWriter() { munmap(progress_, sizeof(WriteProgress)); }
    KilledWriter(const KilledWriter&) = delete;
    KilledWriter& operator=(const KilledWriter&) = delete;

    // Forks a child that runs `write(n)` for n = from + 1, from + 2, ... and kills it once it
    // has finished `writes` of them, after a random number of spins more, so that the kill lands
    // anywhere inside the next write. Returns the states {finished, started} at the kill; false
    // when the child died by itself.
    bool run(int64_t from, int writes, const std::function<void(int64_t)>& write,
             std::mt19937& random, int64_t& finished, int64_t& started) {
        progress_->started = from;
        progress_->finished = from;
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot fork");
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int64_t n = from + 1;; ++n) {
                progress_->started = n;
                write(n);
                progress_->finished = n;
            }
        }
        bool alive = true;
        while (alive && progress_->finished < from + writes) {
            std::this_thread::yield();
            alive = waitpid(pid, nullptr, WNOHANG) == 0;
        }
        const int spins = std::uniform_int_distribution<int>(0, 20000)(random);
        // A spin the optimiser keeps, so that the kill lands at a random point of a write.
        for (volatile int i = 0; alive && i < spins;) i = i + 1;
        if (alive) kill(pid, SIGKILL);
        int status = 0;
        if (alive) waitpid(pid, &status, 0);
        finished = progress_->finished;
        started = progress_->started;
        return alive && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    WriteProgress* progress_;
};

}  // namespace reliability
