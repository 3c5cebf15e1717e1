#include "game/app/tables/EducationHold.hpp"

#include "game/app/tables/StaffRules.hpp"

namespace game {

namespace {

constexpr int32_t kTopGrade = 5;

}  // namespace

EducationHold::EducationHold(int32_t grade)
    : grade_(grade), levelCap_(grade >= 1 && grade <= kTopGrade ? LEVELS_PER_GRADE * grade : 0) {}

int64_t EducationHold::priceOf(int32_t k) const {
    return grade_ == kTopGrade ? int64_t{TOP_GRADE_PRICE_FACTOR} * k : k;
}

bool EducationHold::canTeach(int64_t exp, int64_t money) const {
    return money > 0 && StaffRules::levelOf(exp) < levelCap_;
}

bool EducationHold::frame(int64_t& exp, int64_t& money) {
    const bool taught = canTeach(exp, money);
    if (taught) {
        exp += int64_t{EXP_PER_STEP} * step_;
        const int64_t price = priceOf(step_);
        money = price > money ? 0 : money - price;
    } else if (money < 0) {
        money = 0;
    }
    if (++frameCount_ % FRAMES_PER_STEP == 0) ++step_;
    return taught;
}

int32_t EducationHold::release() {
    const int32_t counted = frameCount_;
    frameCount_ = 0;
    step_ = 1;
    return counted;
}

bool EducationHold::reaches(int32_t grade, int64_t exp, int64_t money, int64_t claimedExp,
                            int64_t claimedMoney) {
    // Each taught step adds experience, so the hold passes a claimed experience at most once,
    // and it stops teaching within a few hundred frames at the cap.
    EducationHold hold(grade);
    while (exp < claimedExp && hold.frame(exp, money))
        if (exp == claimedExp) return money == claimedMoney;
    return false;
}

}  // namespace game
