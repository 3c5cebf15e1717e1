/*
 * Tests building form text from name and value pairs and reading it back. Encoding is strict and
 * keeps the order of entries, while decoding accepts malformed text without failing.
 */
#include "platform/runtime/UrlVariables.hpp"

#include <gtest/gtest.h>

using platform::runtime::UrlVariables;

TEST(UrlVariables, EncodesEveryByteOutsideTheUnreservedSet) {
    // The value contains & and =, which would split the entry if they were not escaped. A space
    // becomes %20, not +, and a Korean or Chinese character becomes three escaped UTF-8 bytes.
    UrlVariables form{{"gamer_id", "ceo 01"}, {"company", "탈로우&Brook=株式会社+%"}};
    EXPECT_EQ(
        form.encode(),
        "gamer_id=ceo%2001&company=%ED%83%88%EB%A1%9C%EC%9A%B0%26Brook%3D%E6%A0%AA%E5%BC%8F%E4"
        "%BC%9A%E7%A4%BE%2B%25");
    UrlVariables back = UrlVariables::decode(form.encode());
    EXPECT_EQ(back.entries(), form.entries());
}

TEST(UrlVariables, DecodesLeniently) {
    struct Case {
        const char* text;
        const char* name;
        std::optional<std::string> value;
    };
    // A plus reads as a space, a bad escape stays as written, a name without = has an empty value,
    // the last duplicate wins, and a pair without a name is dropped.
    const Case cases[] = {
        {"success=1&randomKey=4444", "randomKey", "4444"},
        {"msg=a+b%20c", "msg", "a b c"},
        {"list=1,2/3,4", "list", "1,2/3,4"},
        {"broken=%G1%4", "broken", "%G1%4"},
        {"&&flag&x=1", "flag", ""},
        {"a=1&a=2", "a", "2"},
        {"=orphan", "", std::nullopt},
        {"", "success", std::nullopt},
        {"name=%ED%95%9C", "name", "한"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlVariables::decode(c.text).get(c.name), c.value) << c.text;
    }
}

TEST(UrlVariables, SetReplacesInPlaceAndRemoveDrops) {
    UrlVariables form{{"a", "1"}, {"b", "2"}};
    form.set("a", "3");
    form.set("c", "4");
    form.remove("b");
    // A replaced entry keeps its place, so `a` still comes first.
    EXPECT_EQ(form.encode(), "a=3&c=4");
    EXPECT_FALSE(form.has("b"));
}
