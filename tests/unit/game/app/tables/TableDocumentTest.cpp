/*
 * Checks how a TableDocument turns XML text into rows and how TableRow handles read them. Most
 * cases parse one shared staff fixture, reach a row by position, by key or by iteration, and
 * compare the text or number it gives. A read that finds nothing yields an empty string or zero,
 * so value() can be chained on the result of findFirst() without a check. The last cases cover
 * input that cannot be parsed or found, and rows that are held while their document moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/tables/TableDocument.hpp"

namespace game {
namespace {

// A small table in the form of the game's tables: comments between and around rows, values
// padded with white space, escapes and a bare ampersand.
const char* const staffFixture = R"(<?xml version="1.0" encoding="utf-8"?>
<tallowBrook>
  <!-- grade one -->
  <staff>
    <id>1001</id>
    <name>
      First
    </name>
    <story>a &lt;b&gt; &amp; c</story>
  </staff>
  <!--
  <staff>
    <id>1002</id>
    <name>Retired</name>
  </staff>
  -->
  <staff>
    <id>1003</id>
    <name>Tom & Jerry</name>
    <rare>12.9</rare>
  </staff>
  <staff>
    <id>01001</id>
    <name>Second of the id</name>
  </staff>
</tallowBrook>
)";

TEST(TableDocument, CommentsAreNoRows) {
    TableDocument table(staffFixture, "staff");
    // Four staff elements stand in the fixture, but the one inside the comment is not a row. That
    // leaves 1001, 1003 and 01001 at positions 0, 1 and 2.
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.row(1).value("id"), "1003");

    // A failed search still returns a row object. It has to be asked with exists(), because its
    // values read just like empty columns.
    TableRow retired = table.findFirst("id", "1002");
    EXPECT_FALSE(retired.exists());
    EXPECT_EQ(retired.value("name"), "");
    EXPECT_EQ(retired.int32Value("rare"), 0);
}

TEST(TableDocument, ValuesAreTrimmedAndUnescaped) {
    TableDocument table(staffFixture, "staff");
    // The fixture puts this name on a line of its own, so the line feeds and indents around it
    // must be cut.
    EXPECT_EQ(table.row(0).value("name"), "First");
    EXPECT_EQ(table.row(0).value("story"), "a <b> & c");
    // A bare ampersand is not well-formed XML, yet it has to come through unchanged and must not
    // cost the table its rows.
    EXPECT_EQ(table.row(1).value("name"), "Tom & Jerry");
}

TEST(TableDocument, WhiteSpaceInsideAValueStays) {
    // The first text loses its leading line feed and tab and its closing space, carriage return
    // and line feed. The blank line, the double space and the tab between words stay.
    TableDocument help(
        "<tallowBrook>\n  <help>\n\tFirst line\n\n  second\tline \r\n</help>\n"
        "  <help>\u3000indented\u00a0page\u3000</help>\n</tallowBrook>",
        "help");
    ASSERT_EQ(help.rowCount(), 2);
    EXPECT_EQ(help.row(0).text(), "First line\n\n  second\tline");
    // Only space, tab, line feed and carriage return count as white space at the ends.
    EXPECT_EQ(help.row(1).text(), "\u3000indented\u00a0page\u3000");
}

TEST(TableDocument, MissingColumnReadsEmptyAndZero) {
    TableDocument table(staffFixture, "staff");
    TableRow row = table.row(0);
    // No row of the fixture has a rewardFame column. A numeric read alone cannot tell that from a
    // stored 0, while value() can.
    EXPECT_EQ(row.value("rewardFame"), "");
    EXPECT_EQ(row.int32Value("rewardFame"), 0);
    EXPECT_EQ(row.int64Value("rewardFame"), 0);
    EXPECT_EQ(table.row(1).int32Value("rare"), 12);  // a fraction is cut off
}

TEST(TableDocument, PositionsOutsideTheTableReadEmpty) {
    TableDocument table(staffFixture, "staff");
    // The rows take positions 0 to 2, so 3 is the first position past the end and -1 the one
    // before the start.
    for (int position : {-1, 3, 1000}) {
        TableRow row = table.row(position);
        EXPECT_FALSE(row.exists()) << position;
        EXPECT_EQ(row.value("id"), "") << position;
        EXPECT_EQ(row.rowCount(), 0) << position;
    }
}

TEST(TableDocument, KeysMatchAsTextOrAsNumber) {
    TableDocument table(staffFixture, "staff");
    // Text must match exactly, so "01001" passes over row 0 with its "1001" and finds row 2. As a
    // number both are 1001, and row 0 wins by standing first.
    EXPECT_EQ(table.findFirst("id", "01001").value("name"), "Second of the id");
    // The number finds the first row whose id is that number, in document order.
    EXPECT_EQ(table.findFirst("id", int64_t{1001}).value("name"), "First");
    EXPECT_FALSE(table.findFirst("id", int64_t{1002}).exists());
    EXPECT_FALSE(table.findFirst("id", "").exists());
}

TEST(TableDocument, WalksRowsInDocumentOrder) {
    TableDocument table(staffFixture, "staff");
    std::string ids;
    for (TableRow row : table.rows()) ids += std::string(row.value("id")) + " ";
    EXPECT_EQ(ids, "1001 1003 01001 ");
}

TEST(TableDocument, RowsHoldRowsOfTheirOwn) {
    TableDocument upgrades(R"(<tallowBrook>
  <office>
    <upgrade><floor>0</floor><requireMoney>5000</requireMoney></upgrade>
    <!-- <upgrade><floor>0</floor></upgrade> -->
    <upgrade><floor>0</floor><requireMoney>15000</requireMoney></upgrade>
  </office>
</tallowBrook>)",
                           "upgrades");
    // The office is the root's one row and the upgrades are rows of that row. The upgrade in the
    // comment is skipped, so position 1 is the one with 15000.
    ASSERT_EQ(upgrades.rowCount(), 1);
    TableRow lobby = upgrades.row(0);
    EXPECT_EQ(lobby.rowCount(), 2);
    EXPECT_EQ(lobby.row(1).int32Value("requireMoney"), 15000);
}

TEST(TableDocument, SchemaInstanceDeclarationChangesNothing) {
    // The shared text holds the closing root tag and each document adds its own opening tag, so
    // the two differ in the root's attribute alone.
    const char* const rows =
        "<product><order>1</order><money>600</money></product>"
        "<product><order>2</order><money>700</money></product></tallowBrook>";
    TableDocument plain(std::string("<tallowBrook>") + rows, "plain");
    TableDocument declared(
        std::string(R"(<tallowBrook xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)") +
            rows,
        "declared");
    ASSERT_EQ(declared.rowCount(), plain.rowCount());
    for (int i = 0; i < plain.rowCount(); ++i)
        EXPECT_EQ(declared.row(i).int64Value("money"), plain.row(i).int64Value("money"));
}

TEST(TableDocument, BrokenOrMissingTableReadsWithoutRows) {
    // The capture must begin before the two tables are built, since the messages are written while
    // they load.
    testing::internal::CaptureStderr();
    // The staff element is not closed before the root's end tag, so no part of this text is kept
    // as a row.
    TableDocument broken("<tallowBrook><staff><id>1</id></tallowBrook>", "broken");
    TableDocument missing = TableDocument::fromBundle("xx/noSuchXML.xml");
    std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_EQ(broken.rowCount(), 0);
    EXPECT_FALSE(broken.row(0).exists());
    EXPECT_EQ(missing.rowCount(), 0);
    EXPECT_EQ(missing.findFirst("id", "1").value("name"), "");
    EXPECT_NE(messages.find("broken"), std::string::npos);
    EXPECT_NE(messages.find("xx/noSuchXML.xml"), std::string::npos);
}

TEST(TableDocument, RowsStayValidWhenTheDocumentMoves) {
    TableDocument first(staffFixture, "staff");
    // The row is taken before the move and read after it, so the data a row refers to must keep
    // its place when the document changes owner.
    TableRow row = first.row(0);
    TableDocument moved = std::move(first);
    EXPECT_EQ(row.value("id"), "1001");
    EXPECT_EQ(moved.row(0).value("id"), "1001");
}

}  // namespace
}  // namespace game
