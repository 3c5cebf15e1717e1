/*
 * Parses the operator's text options into trading event times and gift mails, and hands gifts to
 * the game server. The parsers build on a strict number reader and a comma splitter, and give
 * nothing for text that doesn't fit as a whole. Relative times are resolved against the `now`
 * passed in, so one call measures both ends of an event from the same moment.
 */
#include "server/OperatorOptions.hpp"

#include "server/GameServer.hpp"

#include <charconv>
#include <ctime>

namespace server {

namespace {

// The whole text must be digits: from_chars stops at the first other character, so "12x" fails the
// end test. Empty and overflowing text give an error.
std::optional<int64_t> number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Reads a length of time: "2h" gives unit 3600 and number 2, so 7200. A last character that is no
// known unit stays in the text for number() to judge, so "90" is 90 seconds and "h" alone is
// refused.
std::optional<int64_t> seconds(std::string_view text) {
    int64_t unit = 1;
    if (!text.empty()) {
        switch (text.back()) {
            case 's':
                unit = 1;
                break;
            case 'm':
                unit = 60;
                break;
            case 'h':
                unit = 3600;
                break;
            case 'd':
                unit = 86400;
                break;
            default:
                unit = 0;
        }
        if (unit != 0)
            text.remove_suffix(1);
        else
            unit = 1;
    }
    const auto n = number(text);
    // Far past any event's length, and far from overflowing.
    if (!n || *n > 3650 * 86400 / unit) return std::nullopt;
    // Can't overflow: the limit was divided by the unit first, which allows up to 87600 for "h"
    // and 3650 for "d".
    return *n * unit;
}

// Gives at most `most` parts; the last keeps its commas, so a gift title may contain them.
std::vector<std::string_view> split(std::string_view text, size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) break;
        parts.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    parts.push_back(text);
    return parts;
}

// Uses the process's local time zone. "12/31" and its terminator take 6 of the 8 bytes.
std::string monthAndDay(int64_t when) {
    const std::time_t t = static_cast<std::time_t>(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[8];
    std::strftime(text, sizeof text, "%m/%d", &local);
    return text;
}

}  // namespace

std::string TradingEventTimes::period() const {
    return monthAndDay(start) + " - " + monthAndDay(end);
}

std::optional<int64_t> parseServerTime(std::string_view text, int64_t now) {
    if (text == "now") return now;
    if (text.rfind("now+", 0) == 0) {
        const auto later = seconds(text.substr(4));
        if (!later) return std::nullopt;
        return now + *later;
    }
    return number(text);
}

std::optional<TradingEventTimes> parseTradingEvent(std::string_view text, int64_t now) {
    // Asks for up to three parts so that a surplus comma shows up as a third part and is refused.
    const auto parts = split(text, 3);
    if (parts.size() != 2) return std::nullopt;
    const auto start = parseServerTime(parts[0], now);
    const auto end = parseServerTime(parts[1], now);
    if (!start || !end || *end <= *start) return std::nullopt;
    return TradingEventTimes{*start, *end};
}

std::optional<GiftMail> parseGiftMail(std::string_view text) {
    const auto parts = split(text, 4);
    if (parts.size() != 4 || parts[0].empty() || parts[3].empty()) return std::nullopt;
    const auto amount = number(parts[2]);
    if (!amount || *amount < 1 || *amount > Mailbox::LARGEST_AMOUNT) return std::nullopt;
    if (parts[1] != "money" && parts[1] != "cube" && parts[1] != "fame" && parts[1] != "ticket" &&
        parts[1] != "chip")
        return std::nullopt;
    // Sender name and time stay unset here; sendMailToAll fills them in.
    GiftMail gift;
    gift.to = parts[0];
    gift.mail.senderKind = "company";
    gift.mail.type = parts[1];
    gift.mail.amount = *amount;
    gift.mail.title = parts[3];
    return gift;
}

int sendGiftMail(GameServer& game, const Edition& edition, const GiftMail& gift) {
    if (gift.to == "all") return game.sendMailToAll(edition, gift.mail);
    return game.sendMail(edition, gift.to, gift.mail) ? 1 : 0;
}

}  // namespace server
