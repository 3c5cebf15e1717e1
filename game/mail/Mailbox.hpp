#pragma once
// The player's mailbox as the server's "load_message" answer gives it, and how each mail shows:
// its sender's picture, its date, its picture, its gift line and its button. The server keeps
// the mailbox; this is only the copy the open popup and the new-mail mark read.
#include <cstdint>
#include <string>
#include <vector>

#include "game/app/LanguagePack.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {

struct Mail {
    // The mail's id on the server, sent back to take it.
    std::string index;
    // The sender's name, which picks the sender's picture.
    std::string sender;
    std::string title;
    std::string content;
    // Unix seconds.
    int64_t regdate = 0;
    // "notice", "money", "cube", "fame", "ticket" or "chip".
    std::string type;
    std::string amount;
};

class Mailbox {
public:
    Mailbox() = default;
    // The parallel lists of the answer, each split at "/" and its items decoded.
    static Mailbox fromAnswer(const ServerAnswer& answer);

    // The mails that are listed: those with a sender, in the server's order.
    const std::vector<Mail>& mails() const { return mails_; }
    // The server holds at least one mail (the mark on the lobby shows).
    bool hasMail() const { return hasMail_; }
    // Some mail's title holds `word` (the server's maintenance notice); never for an empty word.
    bool titlesMention(const std::string& word) const;

    // The secretary's and the securities firm's names of either edition have their own faces;
    // any other sender shows the company's.
    static std::string senderPicture(const std::string& sender);
    // A type the game does not know shows as a notice.
    static bool isGift(const std::string& type);
    static std::string typePicture(const std::string& type);
    static std::string buttonPicture(const std::string& type);
    // What a gift brings ("" for a notice), in the pack's words.
    static std::string giftLine(const Mail& mail, const LanguagePack::Pack& texts);
    // The calendar date of `seconds` at `utcOffset` seconds from UTC: 2015-7-3.
    static std::string dateText(int64_t seconds, int64_t utcOffset);
    // The mailbox's answer carries the server's clock; only a present, numeric time is taken.
    static void takeServerTime(const ServerAnswer& answer);
    // The device's offset from UTC at the server's time, for the dates.
    static int64_t deviceOffset();

private:
    std::vector<Mail> mails_;
    std::string titles_;
    bool hasMail_ = false;
};

}  // namespace game
