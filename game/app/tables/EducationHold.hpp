#pragma once
// One hold of the education button: every frame teaches the member a step while the money
// lasts and he is below the top level of his star grade, and the step grows by one every ten
// frames of the hold. The game and the local server both read it: the client sends what its
// frames gave, and the server takes only a result that one hold from its own record can give.
#include <cstdint>

namespace game {

class EducationHold {
public:
    static constexpr int32_t LEVELS_PER_GRADE = 10;
    static constexpr int32_t FRAMES_PER_STEP = 10;
    // Experience per step of size 1.
    static constexpr int32_t EXP_PER_STEP = 2;
    // Grade 5 pays this many times the step.
    static constexpr int32_t TOP_GRADE_PRICE_FACTOR = 4;

    explicit EducationHold(int32_t grade);

    // 10 x the grade; 0 for a grade outside 1 to 5, which nothing can teach.
    int32_t levelCap() const { return levelCap_; }
    // Money for a step of size k.
    int64_t priceOf(int32_t k) const;
    bool canTeach(int64_t exp, int64_t money) const;

    // One displayed frame of the hold; true when it taught a step. A price above the money
    // left takes the money to exactly 0.
    bool frame(int64_t& exp, int64_t& money);
    // Every frame of the hold; the count starts again and the step goes back to 1.
    int32_t release();

    // A hold of more frames than this counts toward the education quest.
    static constexpr int32_t QUEST_FRAMES = 20;
    static bool countsForQuest(int32_t frames) { return frames > QUEST_FRAMES; }

    int32_t step() const { return step_; }
    int32_t frameCount() const { return frameCount_; }

    // Whether one hold on a member of that grade, from `exp` and `money`, can end at the
    // claimed experience and money having taught at least one step.
    static bool reaches(int32_t grade, int64_t exp, int64_t money, int64_t claimedExp,
                        int64_t claimedMoney);

private:
    int32_t grade_;
    int32_t levelCap_;
    int32_t step_ = 1;
    int32_t frameCount_ = 0;
};

}  // namespace game
