// Reading answers as the callers read them: loose numbers, absent fields, lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {
namespace {

// Checks how an answer body is split into fields and how callers then read those as text, numbers
// and lists. Bodies expected to be readable go through this helper, which reports a refused one as
// a test failure and carries on with an empty answer, so the checks after it never touch an empty
// optional. Reading an absent field is no error: it gives empty text, zero or a single empty item.
ServerAnswer decoded(std::string_view body) {
    auto answer = ServerAnswer::decode(body);
    EXPECT_TRUE(answer.has_value()) << body;
    return answer.value_or(ServerAnswer());
}

TEST(ServerAnswer, DecodesUrlVariables) {
    // Fields are split before escapes are decoded, so %26 and %3D end up inside a value without
    // ending it. The plus becomes a space and the final newline is dropped.
    const auto answer = decoded("success=1&companyName=%ED%83%88+Co%26Sons&empty=&ceoName=a%3Db\n");
    EXPECT_EQ(answer.text("companyName"), "탈 Co&Sons");
    EXPECT_EQ(answer.text("ceoName"), "a=b");
    EXPECT_TRUE(answer.has("empty"));
    EXPECT_EQ(answer.text("empty"), "");
    // Only has() tells an absent field from an empty one, as text() gives the same result for
    // both.
    EXPECT_FALSE(answer.has("gamerMoney"));
    EXPECT_EQ(answer.text("gamerMoney"), "");
}

TEST(ServerAnswer, RefusesBodiesThatAreNotUrlVariables) {
    // One bad piece refuses the whole body: success=1&oops fails although its first pair is fine.
    // A pair without a name fails too.
    for (const std::string_view body : {"", "\n", "Fatal error in line 3", "success=1&oops", "=5"})
        EXPECT_FALSE(ServerAnswer::decode(body).has_value()) << body;
    // A broken escape is kept as written.
    EXPECT_EQ(decoded("a=%zz&b=%4").text("b"), "%4");
}

TEST(ServerAnswer, ComparesNumbersLoosely) {
    const auto answer = decoded("success=1&randomKey=4444&spaced=%202%20&money=abc&zero=0&blank=");
    EXPECT_TRUE(answer.equals("success", 1));
    EXPECT_TRUE(answer.isSignedInElsewhere());
    EXPECT_TRUE(answer.equals("spaced", 2));
    EXPECT_TRUE(answer.equals("zero", 0));
    // Text that is no number, or empty, does not equal 0 here, although toInt32 turns both into 0.
    EXPECT_FALSE(answer.equals("money", 0));
    EXPECT_FALSE(answer.equals("blank", 0));
    EXPECT_FALSE(answer.equals("absent", 0));
    EXPECT_FALSE(decoded("success=2").equals("success", 1));
    // The whole number is compared, so a key that merely begins with 4444 is no match.
    EXPECT_FALSE(decoded("randomKey=44440").isSignedInElsewhere());
}

TEST(ServerAnswer, ConvertsToWholeNumbersForStoring) {
    struct Case {
        std::string text;
        int32_t asInt32;
        int64_t asInt64;
    };
    // Fractions are cut toward zero, text that is not a number to its end gives 0, and values out
    // of range stop at the nearest limit. So 2147483648, one above the int32 maximum, becomes
    // 2147483647 in 32 bits but is kept in 64.
    const std::vector<Case> cases = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {"+3", 3, 3},
        {"3.9", 3, 3},
        {"-3.9", -3, -3},
        {"1e3", 1000, 1000},
        {"", 0, 0},
        {"12abc", 0, 0},
        {"abc", 0, 0},
        {"2147483648", std::numeric_limits<int32_t>::max(), 2147483648},
        {"39534180000", std::numeric_limits<int32_t>::max(), 39534180000},
        {"1767225600", 1767225600, 1767225600},
        {"-99999999999", std::numeric_limits<int32_t>::min(), -99999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LooseNumber::toInt32(c.text), c.asInt32);
        EXPECT_EQ(LooseNumber::toInt64(c.text), c.asInt64);
    }
    EXPECT_EQ(decoded("serverTimeStamp=4102444800").toInt64("serverTimeStamp"), 4102444800);
    EXPECT_EQ(decoded("a=1").toInt("absent"), 0);
}

TEST(ServerAnswer, WritesRealsInShortestDecimalForm) {
    // Above the 32-bit range, and still written without an exponent or a decimal point.
    EXPECT_EQ(LooseNumber::format(39534180000.0), "39534180000");
    EXPECT_EQ(LooseNumber::format(0), "0");
    EXPECT_EQ(LooseNumber::format(-250), "-250");
    EXPECT_EQ(LooseNumber::format(0.5), "0.5");
}

TEST(ServerAnswer, SplitsListsIntoRowsAndItems) {
    const auto answer =
        decoded("collectUid=a%2Fb&collectSavedPrice=10,11,12/20,21/&owned_vehicles=0,2,1&mail=");
    EXPECT_EQ(answer.items("owned_vehicles", ','), (std::vector<std::string>{"0", "2", "1"}));
    // Rows are cut at the slash and items at the comma. The slash at the end leaves an empty last
    // piece, which counts as a third row with one empty item.
    EXPECT_EQ(answer.rows("collectSavedPrice"),
              (std::vector<std::vector<std::string>>{{"10", "11", "12"}, {"20", "21"}, {""}}));
    // A list with no rows is the empty text: one empty item, for an empty field and an absent one.
    EXPECT_EQ(answer.items("mail", '/'), std::vector<std::string>{""});
    EXPECT_EQ(answer.items("absent", '/'), std::vector<std::string>{""});
    EXPECT_EQ(answer.rows("mail"), (std::vector<std::vector<std::string>>{{""}}));
    // The list is cut after decoding, so an escaped slash separates items just like a plain one.
    EXPECT_EQ(answer.items("collectUid", '/'), (std::vector<std::string>{"a", "b"}));
}

TEST(ServerAnswer, NamesNumberedFields) {
    const auto answer = decoded("collectBook1=1,0,1&remainEventReward4=2&staffId10=3001");
    EXPECT_EQ(answer.text(ServerAnswer::numbered("collectBook", 1)), "1,0,1");
    EXPECT_EQ(answer.toInt(ServerAnswer::numbered("remainEventReward", 4)), 2);
    EXPECT_EQ(answer.text(ServerAnswer::numbered("staffId", 10)), "3001");
    // Names are matched whole: staffId10 is present, but that does not make staffId1 present.
    EXPECT_FALSE(answer.has(ServerAnswer::numbered("staffId", 1)));
}

}  // namespace
}  // namespace game
