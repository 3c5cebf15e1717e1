// The password gate: a wrong password always costs a full check, the one that passed costs a
// digest, and failures on one account close it to checks for a while.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Clock.hpp"
#include "server/PasswordGate.hpp"

namespace {

using server::PasswordGate;
using Use = PasswordGate::Use;

class CountingHasher : public server::PasswordHasher {
public:
    CountingHasher() : PasswordHasher(Cost::Minimum) {}
    bool verify(std::string_view storedHash, std::string_view password) const override {
        ++checks;
        return PasswordHasher::verify(storedHash, password);
    }
    mutable int checks = 0;
};

class Gate : public ::testing::Test {
protected:
    bool passes(const char* password, Use use, int64_t account = 1,
                const char* source = "guesser") {
        return gate.passes(account, stored, password, use, source);
    }
    platform::runtime::ManualClock clock;
    CountingHasher hasher;
    PasswordGate gate{hasher, clock};
    std::string stored = hasher.hash("right");
};

TEST_F(Gate, AWrongPasswordCostsAFullCheckEvenAfterTheRightOnePassed) {
    ASSERT_TRUE(passes("right", Use::SignIn));
    EXPECT_EQ(hasher.checks, 1);
    EXPECT_TRUE(passes("right", Use::Session));
    EXPECT_EQ(hasher.checks, 1) << "the password that passed costs a digest";
    EXPECT_FALSE(passes("wrong", Use::Session));
    EXPECT_EQ(hasher.checks, 2);
    EXPECT_TRUE(passes("right", Use::SignIn));
    EXPECT_EQ(hasher.checks, 2);
}

TEST_F(Gate, FailuresCloseTheAccountForLongerEachTime) {
    for (int i = 0; i < PasswordGate::FREE_FAILURES; ++i)
        EXPECT_FALSE(passes("guess", Use::SignIn));
    EXPECT_TRUE(passes("right", Use::SignIn)) << "a few failures close nothing";
    for (int i = 0; i < PasswordGate::FREE_FAILURES + 1; ++i) passes("guess", Use::SignIn);
    const int checks = hasher.checks;
    // One second after the fourth failure; each guess in it is refused unchecked, the right
    // password too, so the answer tells nothing.
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(passes("guess", Use::SignIn));
    EXPECT_FALSE(passes("right", Use::SignIn));
    EXPECT_EQ(hasher.checks, checks);
    EXPECT_TRUE(passes("right", Use::SignIn, 2)) << "another account is not held up";

    struct Step {
        double wait;  // before the next guess
        bool checked;
    };
    for (const Step s : {Step{1, true}, Step{1, false}, Step{1, true}, Step{3, false},
                         Step{1, true}, Step{8, true}}) {
        clock.advance(s.wait);
        const int before = hasher.checks;
        EXPECT_FALSE(passes("guess", Use::SignIn));
        EXPECT_EQ(hasher.checks - before, s.checked ? 1 : 0) << clock.now();
    }
    clock.advance(PasswordGate::LONGEST_WAIT);
    EXPECT_TRUE(passes("right", Use::SignIn));
    EXPECT_FALSE(passes("guess", Use::SignIn)) << "a pass starts the count afresh";
    EXPECT_EQ(hasher.checks, checks + 4 + 1 + 1);
}

TEST_F(Gate, APlayerInGameKeepsPlayingWhileHisAccountIsClosed) {
    ASSERT_TRUE(passes("right", Use::SignIn));
    for (int i = 0; i < 10; ++i) passes("guess", Use::SignIn);
    EXPECT_TRUE(passes("right", Use::Session));
    EXPECT_FALSE(passes("guess", Use::Session));
    EXPECT_FALSE(passes("right", Use::SignIn));
}

TEST_F(Gate, TheOwnerSignsInFromHisOwnPlaceWhileTheGuesserWaits) {
    // Six wrong passwords from one place, then a guess a second for ten minutes.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(passes("guess", Use::SignIn));
    int checked = 0;
    for (int second = 0; second < 600; ++second) {
        const int before = hasher.checks;
        EXPECT_FALSE(passes("guess", Use::SignIn));
        checked += hasher.checks - before;
        // The owner, from his own device, gets in at any moment of it.
        if (second % 100 == 0) {
            EXPECT_TRUE(passes("right", Use::SignIn, 1, "owner")) << second;
        }
        clock.advance(1);
    }
    // The guesser's checks double their waits up to five minutes: a handful in ten minutes.
    EXPECT_LE(checked, 9);
}

}  // namespace
