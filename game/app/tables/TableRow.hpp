#pragma once
// One row of a game-data table, or a table's root: columns are child elements named after the
// column, text rows hold their value directly, and a row may hold rows of its own (the two
// upgrades of a floor). A position past the end gives a row that reads empty.
#include <cstdint>
#include <iterator>
#include <string_view>

#include <pugixml.hpp>

namespace game {

class TableRow {
public:
    // The child rows of a row, in document order.
    class Rows {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = TableRow;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = TableRow;

            iterator() = default;
            explicit iterator(pugi::xml_node node) : node_(node) {}
            TableRow operator*() const { return TableRow(node_); }
            iterator& operator++();
            iterator operator++(int);
            bool operator==(const iterator& other) const { return node_ == other.node_; }

        private:
            pugi::xml_node node_;
        };

        explicit Rows(pugi::xml_node parent) : parent_(parent) {}
        iterator begin() const;
        iterator end() const { return iterator(); }

    private:
        pugi::xml_node parent_;
    };

    TableRow() = default;
    explicit TableRow(pugi::xml_node node) : node_(node) {}

    bool exists() const { return !node_.empty(); }

    int rowCount() const;
    TableRow row(int position) const;
    Rows rows() const { return Rows(node_); }
    // The first child row whose key column equals the key: as text, or as a number.
    TableRow findFirst(std::string_view column, std::string_view key) const;
    TableRow findFirst(std::string_view column, int64_t key) const;

    // A column's text; empty when the row has no such column.
    std::string_view value(std::string_view column) const;
    int32_t int32Value(std::string_view column) const;
    int64_t int64Value(std::string_view column) const;
    // The text of a row that has no columns (a drive line, a help page).
    std::string_view text() const;

private:
    pugi::xml_node node_;
};

}  // namespace game
