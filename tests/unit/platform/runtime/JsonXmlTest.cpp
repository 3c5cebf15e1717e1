/*
 * Checks how the Json and Xml helpers treat broken documents and how they convert single fields. A
 * bad document is reported by the parse step, while a missing or unfit field gives an empty result
 * or the caller's fallback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Json.hpp"
#include "platform/runtime/Xml.hpp"

using platform::runtime::Json;
using platform::runtime::Xml;

TEST(Json, BrokenTextGivesNothingAndFieldsReadLoosely) {
    EXPECT_FALSE(Json::parse("{\"code\": 1,").has_value());
    EXPECT_FALSE(Json::parse("").has_value());
    auto doc = Json::parse(R"({"code":"2","msg":"점검 중","n":3.9,"flag":true,"big":1e300})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Json::whole(*doc, "code"), 2);
    EXPECT_EQ(Json::text(*doc, "msg"), "점검 중");
    // The fraction is cut off, not rounded: 3.9 reads as 3.
    EXPECT_EQ(Json::whole(*doc, "n"), 3);
    EXPECT_EQ(Json::real(*doc, "code"), 2.0);
    // 1e300 is a valid number but fits no integer type, so it reads as nothing rather than as a
    // clamped value.
    EXPECT_FALSE(Json::whole(*doc, "big"));
    EXPECT_FALSE(Json::whole(*doc, "flag"));
    EXPECT_FALSE(Json::text(*doc, "n"));
    EXPECT_FALSE(Json::whole(*doc, "missing"));
    // A lookup by name in an array gives nothing instead of throwing.
    EXPECT_FALSE(Json::whole(nlohmann::json::array({1}), "code"));
}

TEST(Xml, BrokenTextGivesAMessageAndChildrenReadWithFallbacks) {
    pugi::xml_document doc;
    std::optional<std::string> error = Xml::load(doc, "<data><project><money>12");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("offset"), std::string::npos);

    // Load returns the error, so an empty result means success; the document that just failed is
    // reused here.
    ASSERT_FALSE(Xml::load(doc,
                           "<project><title>신규 앱</title><money>1500</money>"
                           "<rate>0.5</rate><time>x9</time><huge>99999999999</huge>"
                           "</project>"));
    pugi::xml_node row = doc.child("project");
    EXPECT_EQ(Xml::childText(row, "title"), "신규 앱");
    EXPECT_FALSE(Xml::childText(row, "missing"));
    EXPECT_EQ(Xml::childWhole(row, "money"), 1500);
    EXPECT_EQ(Xml::childWhole(row, "time", -1), -1);
    // 99999999999 is above the 32-bit maximum of 2147483647 and yields the fallback, as the
    // non-numeric "x9" does.
    EXPECT_EQ(Xml::childWhole(row, "huge", -1), -1);
    EXPECT_EQ(Xml::childReal(row, "rate"), 0.5);
    EXPECT_TRUE(std::isnan(Xml::childReal(row, "missing", NAN)));
}
