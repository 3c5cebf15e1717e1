#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/StaffBook.hpp"

namespace {

using game::ServerAnswer;
using game::StaffBook;
using List = std::vector<std::string>;

// Each grade's list is the answer's own field, split at the commas; a field the answer left out
// is one empty item, as the hire always had it.
TEST(StaffBook, AHireAnswerRenewsEveryGrade) {
    StaffBook book;
    book.lists = {List{"old"}, List{"old"}, List{"old"}, List{"old"}, List{"old"}};
    book.take(ServerAnswer({{"collectBook1", "1,0,1"},
                            {"collectBook2", "0,2"},
                            {"collectBook3", ""},
                            {"collectBook5", "5"}}));
    const std::array<List, StaffBook::STAR_GRADES> expected = {List{"1", "0", "1"}, List{"0", "2"},
                                                               List{""}, List{""}, List{"5"}};
    EXPECT_EQ(book.lists, expected);
}

TEST(StaffBook, ALogOutEmptiesEveryGrade) {
    StaffBook book;
    book.lists = {List{"1"}, List{"0", "2"}, List{}, List{"3"}, List{"4"}};
    book.clear();
    for (const List& list : book.lists) EXPECT_TRUE(list.empty());
}

}  // namespace
