/*
 * Owns the one generator behind `Random::shared`, created on first use as a SeededRandom and
 * replaced by `install` or `reset`. Replacing it destroys the old one, so do not keep the
 * reference from `shared` across either call.
 */
#include "platform/runtime/Random.hpp"

#include <stdexcept>

namespace platform::runtime {

namespace {
std::unique_ptr<Random>& current() {
    static std::unique_ptr<Random> random = std::make_unique<SeededRandom>();
    return random;
}
}  // namespace

Random& Random::shared() {
    return *current();
}

void Random::install(std::unique_ptr<Random> random) {
    // A null is ignored, so `shared` always has a generator to return.
    if (random) current() = std::move(random);
}

void Random::reset() {
    current() = std::make_unique<SeededRandom>();
}

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

double SeededRandom::next() {
    // The top 53 bits as a fraction: exactly uniform steps, and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

SequenceRandom::SequenceRandom(std::vector<double> values) : values_(std::move(values)) {
    // `next` indexes the list and takes a remainder by its size, so it needs at least one value.
    if (values_.empty()) throw std::invalid_argument("a random sequence needs values");
}

double SequenceRandom::next() {
    double value = values_[at_];
    at_ = (at_ + 1) % values_.size();
    return value;
}

}  // namespace platform::runtime
