/*
 * Reads rows and columns straight from the pugixml tree, with no index, so each lookup is a linear
 * walk. Counting, access by position and both searches go through the Rows iterator, which stops
 * at elements only. The texts returned are views into the document and must not outlive it.
 */
#include "game/app/tables/TableRow.hpp"

#include "game/app/tables/TableValue.hpp"

namespace game {

namespace {

// Gives back the node itself when it is an element already; past the last element it gives the
// null node, which equals end().
pugi::xml_node firstElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

}  // namespace

TableRow::Rows::iterator& TableRow::Rows::iterator::operator++() {
    node_ = firstElement(node_.next_sibling());
    return *this;
}

TableRow::Rows::iterator TableRow::Rows::iterator::operator++(int) {
    iterator before = *this;
    ++*this;
    return before;
}

TableRow::Rows::iterator TableRow::Rows::begin() const {
    return iterator(firstElement(parent_.first_child()));
}

int TableRow::rowCount() const {
    int count = 0;
    for (TableRow row : rows()) {
        (void)row;
        ++count;
    }
    return count;
}

TableRow TableRow::row(int position) const {
    if (position < 0) return TableRow();
    // The position counts down by one per row passed, so row(2) skips two rows and returns the
    // third.
    for (TableRow row : rows())
        if (position-- == 0) return row;
    return TableRow();
}

TableRow TableRow::findFirst(std::string_view column, std::string_view key) const {
    for (TableRow row : rows())
        if (row.value(column) == key) return row;
    return TableRow();
}

// A missing or non-numeric column reads as 0, so key 0 finds the first such row too.
TableRow TableRow::findFirst(std::string_view column, int64_t key) const {
    for (TableRow row : rows())
        if (row.int64Value(column) == key) return row;
    return TableRow();
}

std::string_view TableRow::value(std::string_view column) const {
    // The first column of that name wins; its text is "" rather than null when the element is
    // empty.
    for (pugi::xml_node child : node_.children())
        if (child.type() == pugi::node_element && column == child.name()) return child.text().get();
    return {};
}

int32_t TableRow::int32Value(std::string_view column) const {
    return tableInt32(value(column));
}

int64_t TableRow::int64Value(std::string_view column) const {
    return tableInt64(value(column));
}

std::string_view TableRow::text() const {
    return node_.text().get();
}

}  // namespace game
