#pragma once
// The app's source of chance: uniform reals in [0, 1). Everything that rolls dice reads
// Random::shared(), so a test can install a SequenceRandom and know every roll.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace platform::runtime {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;

    static Random& shared();
    static void install(std::unique_ptr<Random> random);
    // Back to a freshly seeded generator.
    static void reset();
};

class SeededRandom final : public Random {
public:
    SeededRandom();
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

// Gives the listed values in turn, again from the first after the last.
class SequenceRandom final : public Random {
public:
    explicit SequenceRandom(std::vector<double> values);
    double next() override;

private:
    std::vector<double> values_;
    size_t at_ = 0;
};

}  // namespace platform::runtime
