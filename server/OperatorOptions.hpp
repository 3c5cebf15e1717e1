#pragma once
// What the operator asks of a local server on the command line besides where to listen: a
// trading event to run and gift mails to send (tallowbrook-server, and the game program's own
// server).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Edition.hpp"
#include "server/Mailbox.hpp"

namespace server {

class GameServer;

struct TradingEventTimes {
    int64_t start = 0;
    int64_t end = 0;
    // The period players see, "MM/DD - MM/DD" on the server's calendar.
    std::string period() const;
};

struct GiftMail {
    // A player's id, or "all" for every player.
    std::string to;
    Mailbox::Mail mail;
};

// A time in server time: seconds since 1970, "now", or "now+N" with N in seconds or ending in
// s, m, h or d.
std::optional<int64_t> parseServerTime(std::string_view text, int64_t now);
// "START,END", each a server time, END after START.
std::optional<TradingEventTimes> parseTradingEvent(std::string_view text, int64_t now);
// "TO,GOODS,AMOUNT,TITLE": GOODS is money, cube, fame, ticket or chip.
std::optional<GiftMail> parseGiftMail(std::string_view text);
// Sends the gift to its player of the edition, or to all of them and to those still to come;
// how many got it now.
int sendGiftMail(GameServer& game, const Edition& edition, const GiftMail& gift);

}  // namespace server
