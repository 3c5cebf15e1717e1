/*
 * Turns a mail answer into a list of mails and supplies what a mail row shows: pictures, gift line
 * and date. The answer holds one text per column; each is split and unescaped, and the columns are
 * joined by position. Gift types come from one small table that the picture, button and text
 * lookups share. Dates are worked out from server seconds plus an offset, and the device's offset
 * depends on the session's server time, so that has to be taken from an answer first.
 */
#include "game/mail/Mailbox.hpp"

#include <array>

#include "game/net/LooseNumber.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/runtime/TimeZone.hpp"
#include "platform/runtime/UrlVariables.hpp"

namespace game {

namespace {

// Unescaping comes after the split, so a separator that is escaped inside an item does not cut it
// in two.
std::vector<std::string> column(const ServerAnswer& answer, const char* field) {
    std::vector<std::string> items;
    for (const auto& item : ServerAnswer::split(answer.text(field), ServerAnswer::ROW_SEPARATOR))
        items.push_back(platform::runtime::UrlVariables::unescape(item));
    return items;
}

// A column shorter than the others reads as empty text. The empty string is static because a
// reference to it is returned.
const std::string& itemAt(const std::vector<std::string>& items, size_t i) {
    static const std::string none;
    return i < items.size() ? items[i] : none;
}

struct TypeLook {
    const char* type;
    const char* picture;
    // The text before the amount; the ticket's and the chip's end in their own space.
    const char* word;
    bool spaced;
};

// The third value is a key into the language pack, not the text itself.
constexpr std::array<TypeLook, 5> kGifts = {{{"money", "takeMoney", "MONEY", true},
                                             {"cube", "takeCube", "CUBE", true},
                                             {"fame", "takeFame", "FAME", true},
                                             {"ticket", "takeTicket", "TICKET", false},
                                             {"chip", "takeChip", "ALERT_CHIP", false}}};

const TypeLook* giftOf(const std::string& type) {
    for (const auto& look : kGifts)
        if (type == look.type) return &look;
    return nullptr;
}

// Days since 1970-01-01 to the proleptic Gregorian year, month and day.
std::array<int64_t, 3> civilDate(int64_t days) {
    // Moves day 0 to 1 March of year 0, so that a leap day falls at the end of a counted year. Day
    // 0 of the input becomes 719468 and comes out as 1970, 1, 1.
    days += 719468;
    // Division truncates towards zero, so negative days are shifted first: -1 gives era -1 and not
    // 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, so January and February are 10 and 11 and belong to the
    // following calendar year, hence the 1 added below.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds down where plain division rounds towards zero: -1 over 86400 gives -1, the day before
// 1970.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

Mailbox Mailbox::fromAnswer(const ServerAnswer& answer) {
    Mailbox box;
    const auto indexes = column(answer, "messageIndexList");
    const auto senders = column(answer, "senderList");
    const auto titles = column(answer, "titleList");
    const auto contents = column(answer, "contentList");
    const auto dates = column(answer, "regdateList");
    const auto types = column(answer, "typeList");
    const auto amounts = column(answer, "amountList");
    box.hasMail_ = !indexes.empty() && !indexes.front().empty();
    // Takes in the titles of rows that are skipped below, so titlesMention can find a word whose
    // mail is not in the list.
    for (const auto& title : titles) box.titles_ += title + "\n";
    // The sender column sets the number of rows. All columns are read at the same i, so a skipped
    // row does not shift the ones after it.
    for (size_t i = 0; i < senders.size(); ++i) {
        if (senders[i].empty()) continue;
        box.mails_.push_back({itemAt(indexes, i), senders[i], itemAt(titles, i),
                              itemAt(contents, i), LooseNumber::toInt64(itemAt(dates, i)),
                              itemAt(types, i), itemAt(amounts, i)});
    }
    return box;
}

// An empty word would be found in any text, so it is ruled out first.
bool Mailbox::titlesMention(const std::string& word) const {
    return !word.empty() && titles_.find(word) != std::string::npos;
}

std::string Mailbox::senderPicture(const std::string& sender) {
    if (sender == "제시카" || sender == "チサト") return "jessica";
    if (sender == "Dunmarrow 증권" || sender == "Dunmarrow証券") return "stockman";
    return "dunmarrow";
}

bool Mailbox::isGift(const std::string& type) {
    return giftOf(type) != nullptr;
}

std::string Mailbox::typePicture(const std::string& type) {
    const TypeLook* gift = giftOf(type);
    return gift ? gift->picture : "floorTransBtn";
}

std::string Mailbox::buttonPicture(const std::string& type) {
    return isGift(type) ? "takeBtn" : "confirmBtn";
}

std::string Mailbox::giftLine(const Mail& mail, const LanguagePack::Pack& texts) {
    const TypeLook* gift = giftOf(mail.type);
    if (!gift) return "";
    // Only money is parsed and formatted; other amounts appear as the server wrote them.
    const std::string amount = mail.type == "money"
                                   ? NumberFormat::style1(LooseNumber::toInt64(mail.amount))
                                   : mail.amount;
    return texts[gift->word] + (gift->spaced ? " " : "") + amount;
}

// The offset is added before the cut into days: 54000 seconds with an offset of 32400 is already
// 1970-1-2. Month and day are not padded with zeros.
std::string Mailbox::dateText(int64_t seconds, int64_t utcOffset) {
    const auto [year, month, day] = civilDate(floorDiv(seconds + utcOffset, 86400));
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// Without a number in the answer the session keeps the time it had.
void Mailbox::takeServerTime(const ServerAnswer& answer) {
    if (answer.number("serverTimeStamp"))
        Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
}

int64_t Mailbox::deviceOffset() {
    return platform::runtime::TimeZone::utcOffsetAt(Session::timeStampFromServer);
}

}  // namespace game
