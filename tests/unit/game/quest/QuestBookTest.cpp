// The quest book: how the server's progress lists are read and normalised, which quest of a
// chain is current and in what state, and which lobby mark that gives.
#include "game/quest/QuestBook.hpp"

#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// Every chain is three quests long: counts 1, 3 and 2.
std::string threeQuests(bool withFameAndCubes) {
    std::string xml = "<tallowBrook>";
    const int counts[3] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        // The values carry the quest's index, so an expected row shows which quest was read: quest
        // 2 has T2, C2, 102 experience and 202 money.
        xml += "<quest><title>T" + std::to_string(i) + "</title><content>C" + std::to_string(i) +
               "</content><rewardExp>" + std::to_string(100 + i) + "</rewardExp><rewardMoney>" +
               std::to_string(200 + i) + "</rewardMoney>";
        // Fame and cubes are left out altogether, not written as 0, so that the tests cover how a
        // missing tag is read.
        if (withFameAndCubes)
            xml += "<rewardFame>" + std::to_string(300 + i) + "</rewardFame><rewardCube>" +
                   std::to_string(i + 1) + "</rewardCube>";
        xml += "<count>" + std::to_string(counts[i]) + "</count></quest>";
    }
    return xml + "</tallowBrook>";
}

// Supplies the quest tables and nothing else: floor, project and staff share the table with fame
// and cubes, stock and other the one without, and the remaining getters return an empty document.
class ShortTables : public IXmlData {
public:
    const TableDocument& projectXML() const override { return empty_; }
    const TableDocument& staffXML() const override { return empty_; }
    const TableDocument& openOfficeXML() const override { return empty_; }
    const TableDocument& upgradeOfficeXML() const override { return empty_; }
    const TableDocument& loanXML() const override { return empty_; }
    const TableDocument& depositXML() const override { return empty_; }
    const TableDocument& investXML() const override { return empty_; }
    const TableDocument& floorQuestXML() const override { return full_; }
    const TableDocument& projectQuestXML() const override { return full_; }
    const TableDocument& staffQuestXML() const override { return full_; }
    const TableDocument& stockQuestXML() const override { return bare_; }
    const TableDocument& otherQuestXML() const override { return bare_; }
    const TableDocument& dialogXML() const override { return empty_; }
    const TableDocument& storyXML() const override { return empty_; }
    const TableDocument& vehicleXML() const override { return empty_; }
    const TableDocument& vehicleDialogXML() const override { return empty_; }
    const TableDocument& helpXML() const override { return empty_; }
    const TableDocument& constructXML() const override { return empty_; }

private:
    // The getters return references to these members, so a document is valid only while its
    // ShortTables lives. A temporary ShortTables() passed to a call lasts until the end of that
    // full expression.
    TableDocument empty_{"<tallowBrook/>", "empty"};
    TableDocument full_{threeQuests(true), "quests"};
    // The stock and other tables carry no fame or cubes.
    TableDocument bare_{threeQuests(false), "quests without fame"};
};

// Texts for chains with no quest left; the stock one becomes the title of the finished stock chain
// further down.
const LanguagePack::Pack kTexts({{"QUEST_OFFICE_COMP", "all floors done"},
                                 {"QUEST_STOCK_COMP", "all trades done"}});

TEST(QuestProgressList, IsReadAndNormalisedAsTheServerSendsIt) {
    struct Case {
        const char* text;
        std::vector<int32_t> normalised;
        int32_t current;
    };
    // The last -1 decides: entries before it become -1, entries after it keep their counts. In
    // "0,2,-1,1" it stands at entry 2, so entries 0 and 1 turn to -1 and the 1 at entry 3 stays.
    // Empty or unreadable pieces between commas read as 0.
    const Case cases[] = {
        {"-1,0,0", {-1, 0, 0}, 1},         // a -1 at the first entry alone
        {"0,2,-1,1", {-1, -1, -1, 1}, 3},  // a later claim claims all before it
        {"2,0,-1,0", {-1, -1, -1, 0}, 3},
        {"0,-1", {-1, -1}, 2},
        {"-1,3,0", {-1, 3, 0}, 1},
        {"-1,-1,-1", {-1, -1, -1}, 3},              // all claimed: past the end
        {"-1,-1,-1,-1,5", {-1, -1, -1, -1, 5}, 4},  // longer than the table
        {"", {0}, 0},                               // one entry that reads 0
        {"1,,x", {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int32_t> quests = QuestBook::progressFromText(c.text);
        // Works in place, and after it the claimed quests form one unbroken run at the front. The
        // current quest is then simply the first entry that is not -1, or the list's length if
        // there is none.
        QuestBook::checkAndModifyQuestInfo(quests);
        EXPECT_EQ(quests, c.normalised);
        QuestBook book;
        // Assigning the list directly passes by takeProgress, which would normalise it by itself.
        book.floorQuestArray = quests;
        EXPECT_EQ(book.getQuestDetailInfoArray(QuestRules::FLOOR, ShortTables(), kTexts).questOrder,
                  c.current);
    }
}

TEST(QuestProgressList, ALoadReplacesEveryChainOnlyWhenItSucceeded) {
    QuestBook book;
    // A value that differs from both the default 0 and the -1 in the refused answer, so the check
    // below can tell that the list was left alone.
    book.stockQuestArray[0] = 1;
    EXPECT_FALSE(book.takeProgress(ServerAnswer({{"success", "2"}, {"stockQuestInfo", "-1"}})));
    EXPECT_EQ(book.stockQuestArray[0], 1);
    EXPECT_EQ(book.stockQuestArray.size(), 100u);

    // The floor list arrives unnormalised, "1,0,-1,0", and must be stored as -1,-1,-1,0, so
    // takeProgress does the normalising too. Lists are replaced rather than merged: the empty
    // stock text shrinks 100 entries to a single 0.
    ASSERT_TRUE(book.takeProgress(ServerAnswer({{"success", "1"},
                                                {"floorQuestInfo", "1,0,-1,0"},
                                                {"projectQuestInfo", "-1,2"},
                                                {"staffQuestInfo", "0"},
                                                {"stockQuestInfo", ""},
                                                {"otherQuestInfo", "3,4,5"}})));
    EXPECT_EQ(book.floorQuestArray, (std::vector<int32_t>{-1, -1, -1, 0}));
    EXPECT_EQ(book.projectQuestArray, (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(book.staffQuestArray, (std::vector<int32_t>{0}));
    EXPECT_EQ(book.stockQuestArray, (std::vector<int32_t>{0}));
    EXPECT_EQ(book.otherQuestArray, (std::vector<int32_t>{3, 4, 5}));
}

TEST(CurrentQuest, TakesItsStateFromProgressAndTheReadFlag) {
    struct Case {
        const char* what;
        std::vector<int32_t> progress;
        int32_t readFlag;
        std::string_view state;
        int32_t order;
        int32_t count;
        int32_t shownProgress;
    };
    // The state is settled in order: no row left in the table gives NONE, a progress at or above
    // the count gives COMPLETE, and only then does the read flag choose between CONFIRM and
    // UNCONFIRM. Quest 1 has count 3, so progress 2 is still open and 3 is complete. Past the
    // table the count is 0, and the progress shown is the list's entry there, 7 in the last row,
    // or 0 if the list has ended.
    const Case cases[] = {
        {"new", {-1, 2, 0}, 0, QuestDetailInfo::UNCONFIRM, 1, 3, 2},
        {"opened", {-1, 2, 0}, 1, QuestDetailInfo::CONFIRM, 1, 3, 2},
        {"progress at the count", {-1, 3, 0}, 0, QuestDetailInfo::COMPLETE, 1, 3, 3},
        {"complete wins over read", {-1, 3, 0}, 1, QuestDetailInfo::COMPLETE, 1, 3, 3},
        {"above the count", {5, 0, 0}, 0, QuestDetailInfo::COMPLETE, 0, 1, 5},
        {"finished", {-1, -1, -1}, 0, QuestDetailInfo::NONE, 3, 0, 0},
        {"finished, longer list", {-1, -1, -1, 7}, 1, QuestDetailInfo::NONE, 3, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestBook book;
        book.floorQuestArray = c.progress;
        // The read flag is kept per quest, so it has to be set at the index of the quest expected
        // to be current.
        book.readFloorQuestArray[c.order] = c.readFlag;
        const QuestDetailInfo info =
            book.getQuestDetailInfoArray(QuestRules::FLOOR, ShortTables(), kTexts);
        EXPECT_EQ(info.state, c.state);
        EXPECT_EQ(info.questOrder, c.order);
        EXPECT_EQ(info.count, c.count);
        EXPECT_EQ(info.progress, c.shownProgress);
    }
}

TEST(CurrentQuest, ShowsItsRowOrTheChainsFinishedText) {
    QuestBook book;
    book.projectQuestArray = {-1, -1, 1};
    // The fields run order, state, title, content, experience, money, fame, cubes, count,
    // progress. For quest 2 that ends in fame 302, 3 cubes, count 2 and progress 1.
    EXPECT_EQ(book.getQuestDetailInfoArray(QuestRules::PROJECT, ShortTables(), kTexts),
              (QuestDetailInfo{2, "unconfirm", "T2", "C2", 102, 202, 302, 3, 2, 1}));

    book.stockQuestArray = {0};
    // The stock table has no fame or cube tags, and both read as 0.
    EXPECT_EQ(book.getQuestDetailInfoArray(QuestRules::STOCK, ShortTables(), kTexts),
              (QuestDetailInfo{0, "unconfirm", "T0", "C0", 100, 200, 0, 0, 1, 0}));

    book.stockQuestArray = {-1, -1, -1};
    // A finished chain takes its title from the language pack; its content is empty and its
    // rewards, count and progress are 0.
    EXPECT_EQ(book.getQuestDetailInfoArray(QuestRules::STOCK, ShortTables(), kTexts),
              (QuestDetailInfo{3, "none", "all trades done", "", 0, 0, 0, 0, 0, 0}));
}

TEST(LobbyMark, AClaimableRewardWinsOverANewQuest) {
    struct Case {
        const char* what;
        int32_t completeKind;  // -1 none
        std::vector<int32_t> unreadKinds;
        QuestBook::Mark mark;
    };
    const Case cases[] = {
        {"all read, none complete", -1, {}, QuestBook::Mark::None},
        {"one new", -1, {QuestRules::OTHER}, QuestBook::Mark::New},
        {"one complete", QuestRules::STAFF, {}, QuestBook::Mark::Complete},
        {"complete and new", QuestRules::STOCK, {QuestRules::FLOOR}, QuestBook::Mark::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestBook book;
        // A fresh book has quest 0 current in each chain with its flag at 0, which would count as
        // new. Marking them read first leaves just the differences the row asks for.
        for (int32_t kind = 0; kind < QuestBook::KINDS; ++kind) book.readFlagsOf(kind)[0] = 1;
        for (int32_t kind : c.unreadKinds) book.readFlagsOf(kind)[0] = 0;
        // Quest 0 has count 1, so a progress of 1 makes it complete.
        if (c.completeKind >= 0) book.progressOf(c.completeKind)[0] = 1;
        EXPECT_EQ(book.lobbyMark(ShortTables(), kTexts), c.mark);
    }
    // The read flags are still 0 here, yet a finished chain is neither new nor complete and gives
    // no mark.
    QuestBook finished;
    for (int32_t kind = 0; kind < QuestBook::KINDS; ++kind)
        finished.progressOf(kind) = {-1, -1, -1};
    EXPECT_EQ(finished.lobbyMark(ShortTables(), kTexts), QuestBook::Mark::None);
}

TEST(QuestBookReset, LeavesAFreshDevicesBook) {
    QuestBook book;
    // Shortens the list to two entries, so the reset has to restore the length of 100 as well as
    // the zeros.
    book.otherQuestArray = {-1, 4};
    book.readStockQuestArray[7] = 1;
    book.reset();
    for (int32_t kind = 0; kind < QuestBook::KINDS; ++kind) {
        EXPECT_EQ(book.progressOf(kind), std::vector<int32_t>(100, 0));
        EXPECT_EQ(book.readFlagsOf(kind), std::vector<int32_t>(100, 0));
    }
}

}  // namespace
}  // namespace game
