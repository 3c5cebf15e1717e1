// The mailbox as the client reads the server's lists, and how each mail shows.
#include "game/mail/Mailbox.hpp"

#include <gtest/gtest.h>

namespace {

using game::LanguagePack;
using game::Mail;
using game::Mailbox;
using game::ServerAnswer;

// Fields that a test does not list are absent from the answer, which is a different case from a
// field holding "".
ServerAnswer answer(std::map<std::string, std::string, std::less<>> fields) {
    return ServerAnswer(std::move(fields));
}

TEST(Mailbox, ReadsTheParallelListsAndListsOnlyMailsWithASender) {
    // Items at the same position in all the lists make up one mail. In "A%2FB" the encoded slash
    // belongs to the name: splitting first gives two senders, while decoding first would give
    // three and shift every later item.
    const auto box = Mailbox::fromAnswer(answer({{"messageIndexList", "7/5/"},
                                                 {"senderList", "Jess/A%2FB/"},
                                                 {"titleList", "Pay/Gift%20%26%20more/"},
                                                 {"contentList", "x/y/"},
                                                 {"regdateList", "1435900000/12/"},
                                                 {"typeList", "notice/money/"},
                                                 {"amountList", "5/150000/"}}));
    EXPECT_TRUE(box.hasMail());
    // The empty item after the last "/" is no row; items are decoded after the split.
    ASSERT_EQ(box.mails().size(), 2u);
    const Mail& gift = box.mails()[1];
    EXPECT_EQ(gift.index, "5");
    EXPECT_EQ(gift.sender, "A/B");
    EXPECT_EQ(gift.title, "Gift & more");
    EXPECT_EQ(gift.type, "money");
    EXPECT_EQ(gift.amount, "150000");
    // The date is turned into a number, while the amount above stays text until it is shown.
    EXPECT_EQ(box.mails()[0].regdate, 1435900000);
    EXPECT_EQ(box.mails()[0].sender, "Jess");
}

TEST(Mailbox, AnEmptyOrBrokenMailboxListsNothing) {
    // Here the lists are present but empty; the next case leaves out the fields themselves. Both
    // must read as a mailbox without mail.
    const auto empty = Mailbox::fromAnswer(answer({{"messageIndexList", ""}, {"senderList", ""}}));
    EXPECT_FALSE(empty.hasMail());
    EXPECT_TRUE(empty.mails().empty());
    const auto none = Mailbox::fromAnswer(answer({}));
    EXPECT_FALSE(none.hasMail());
    EXPECT_TRUE(none.mails().empty());
    // Lists of unequal length read "" past their end rather than another mail's item.
    const auto shortLists = Mailbox::fromAnswer(
        answer({{"messageIndexList", "1/2"}, {"senderList", "a/b"}, {"typeList", "cube"}}));
    // The two indexes and two senders set the number of mails. typeList has one item, so the
    // second mail gets "" as its type, and with no regdateList at all the date is 0.
    ASSERT_EQ(shortLists.mails().size(), 2u);
    EXPECT_EQ(shortLists.mails()[1].type, "");
    EXPECT_EQ(shortLists.mails()[1].regdate, 0);
}

TEST(Mailbox, TheMaintenanceWordIsLookedForInEveryTitle) {
    // The second title is percent-encoded UTF-8 for "서버 check", so the word can be found only in
    // the decoded text.
    const auto box =
        Mailbox::fromAnswer(answer({{"messageIndexList", "1/2"},
                                    {"senderList", "a/b"},
                                    {"titleList", "hello/%EC%84%9C%EB%B2%84%20check"}}));
    EXPECT_TRUE(box.titlesMention("서버"));
    EXPECT_FALSE(box.titlesMention("maintenance"));
    // A plain substring search finds "" in any string, so the empty word has to be refused on its
    // own.
    EXPECT_FALSE(box.titlesMention(""));
}

// The sender's name picks the face, in either edition; an answer field naming a kind of
// sender plays no part.
TEST(Mailbox, TheSendersNameChoosesItsPicture) {
    struct Case {
        const char* sender;
        const char* picture;
    };
    // The firm's name alone does not give "stockman"; it takes the Korean or Japanese word for
    // securities with it, with or without a space between. The English word does not count, and
    // names that match nothing get the general picture.
    for (const Case c : {Case{"제시카", "jessica"}, Case{"チサト", "jessica"},
                         Case{"Dunmarrow 증권", "stockman"}, Case{"Dunmarrow証券", "stockman"},
                         Case{"Dunmarrow", "dunmarrow"}, Case{"Brookworks", "dunmarrow"},
                         Case{"secretary", "dunmarrow"}, Case{"securities", "dunmarrow"}})
        EXPECT_EQ(Mailbox::senderPicture(c.sender), c.picture) << c.sender;
    // The kind field says "securities", but the encoded sender is the first name of the table
    // above, and that decides.
    const auto box = Mailbox::fromAnswer(answer({{"messageIndexList", "1"},
                                                 {"senderKindList", "securities"},
                                                 {"senderList", "%EC%A0%9C%EC%8B%9C%EC%B9%B4"}}));
    ASSERT_EQ(box.mails().size(), 1u);
    EXPECT_EQ(Mailbox::senderPicture(box.mails()[0].sender), "jessica");
}

TEST(Mailbox, EachTypeShowsItsPictureGiftLineAndButton) {
    // Two of these words end in a space and three do not, so the gift line has to add a space only
    // where one is missing.
    const LanguagePack::Pack texts({{"MONEY", "Money"},
                                    {"CUBE", "Cube"},
                                    {"FAME", "Fame"},
                                    {"TICKET", "Ticket "},
                                    {"ALERT_CHIP", "Chip "}});
    struct Case {
        const char* type;
        const char* amount;
        const char* picture;
        const char* line;
        const char* button;
    };
    // Amounts are grouped by thousands, so "1500000" becomes "1,500,000". The type "house" is not
    // known and shows like a notice: no gift line despite its amount of 9, and the confirm button.
    for (const Case c : {Case{"notice", "5", "floorTransBtn", "", "confirmBtn"},
                         Case{"money", "1500000", "takeMoney", "Money 1,500,000", "takeBtn"},
                         Case{"cube", "3", "takeCube", "Cube 3", "takeBtn"},
                         Case{"fame", "40", "takeFame", "Fame 40", "takeBtn"},
                         // The word's own space, and no other.
                         Case{"ticket", "2", "takeTicket", "Ticket 2", "takeBtn"},
                         Case{"chip", "25", "takeChip", "Chip 25", "takeBtn"},
                         Case{"house", "9", "floorTransBtn", "", "confirmBtn"}}) {
        Mail mail;
        mail.type = c.type;
        mail.amount = c.amount;
        EXPECT_EQ(Mailbox::typePicture(c.type), c.picture) << c.type;
        EXPECT_EQ(Mailbox::giftLine(mail, texts), c.line) << c.type;
        EXPECT_EQ(Mailbox::buttonPicture(c.type), c.button) << c.type;
        // What counts as a gift is derived from the button column, so the two cannot drift apart
        // in the table.
        EXPECT_EQ(Mailbox::isGift(c.type), std::string(c.button) == "takeBtn") << c.type;
    }
}

TEST(Mailbox, TheDateIsTheDevicesCalendarDayWithoutLeadingZeros) {
    struct Case {
        int64_t seconds;
        int64_t offset;
        const char* date;
    };
    // The offset is added before the day is cut off. 1435935600 plus nine hours is 1435968000,
    // exactly 16620 days, so it is already July 4 there and still July 3 at offset 0. Zero with an
    // offset of -3600 lies before the epoch and needs rounding down: rounding towards zero would
    // give 1970-1-1.
    for (const Case c :
         {Case{1435900000, 9 * 3600, "2015-7-3"}, Case{1435935600, 9 * 3600, "2015-7-4"},
          Case{1435935600, 0, "2015-7-3"}, Case{0, 0, "1970-1-1"}, Case{0, -3600, "1969-12-31"},
          Case{951782400, 0, "2000-2-29"}, Case{1798761600, 0, "2027-1-1"}})
        EXPECT_EQ(Mailbox::dateText(c.seconds, c.offset), c.date) << c.seconds << " " << c.offset;
}

}  // namespace
