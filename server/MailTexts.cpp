/*
 * Picks fixed wording by edition: Japanese for the Japanese edition, Korean for any other. The
 * functions keep no state and build a new string on each call.
 */
#include "server/MailTexts.hpp"

namespace server {

namespace {

bool japanese(const Edition& edition) {
    return edition.id() == Edition::Id::Japanese;
}

}  // namespace

// A kind other than the two tested, "company" among them, gets the name that is the same in both
// languages.
std::string MailTexts::sender(const Edition& edition, const std::string& kind) {
    if (kind == "secretary") return japanese(edition) ? "チサト" : "제시카";
    if (kind == "securities") return japanese(edition) ? "Dunmarrow証券" : "Dunmarrow 증권";
    return "Dunmarrow";
}

std::string MailTexts::salaryTitle(const Edition& edition) {
    return japanese(edition) ? "社員の給料を支払いました" : "직원 월급을 지급했습니다";
}

// The amount goes in as plain digits without separators: 12000 reads "12000".
std::string MailTexts::salaryContent(const Edition& edition, int64_t amount) {
    const std::string sum = std::to_string(amount);
    return japanese(edition) ? "社長、今日の社員の給料 " + sum + " を資本から支払いました。"
                             : "사장님, 오늘 직원 월급 " + sum + "을(를) 자본에서 지급했습니다.";
}

}  // namespace server
