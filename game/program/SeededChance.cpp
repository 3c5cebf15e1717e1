#include "game/program/SeededChance.hpp"

#include <sodium.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/runtime/Random.hpp"

namespace game {

namespace {

// A stream cipher run from the seed: each draw takes its bytes from the stream and the next
// state from its head, so draws never repeat and follow from the seed alone.
struct SeededBytes {
    std::mutex mutex;
    std::array<unsigned char, randombytes_SEEDBYTES> state{};

    void fill(void* out, size_t size) {
        std::lock_guard lock(mutex);
        std::vector<unsigned char> stream(state.size() + size);
        randombytes_buf_deterministic(stream.data(), stream.size(), state.data());
        std::memcpy(state.data(), stream.data(), state.size());
        if (size > 0) std::memcpy(out, stream.data() + state.size(), size);
    }
};

SeededBytes& bytes() {
    static SeededBytes shared;
    return shared;
}

const char* name() {
    return "seeded";
}

uint32_t draw() {
    uint32_t value = 0;
    bytes().fill(&value, sizeof value);
    return value;
}

void fill(void* const out, const size_t size) {
    bytes().fill(out, size);
}

randombytes_implementation seeded = {name, draw, nullptr, nullptr, fill, nullptr};

}  // namespace

void SeededChance::install(uint64_t seed) {
    platform::runtime::Random::install(std::make_unique<platform::runtime::SeededRandom>(seed));
    auto& state = bytes().state;
    state.fill(0);
    std::memcpy(state.data(), &seed, sizeof seed);
    randombytes_set_implementation(&seeded);
}

}  // namespace game
