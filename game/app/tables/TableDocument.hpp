#pragma once
// A game-data table, parsed once: the rows are the children of the root element. Comments are
// no rows, values lose the white space at their ends, and a table that is missing or does not
// parse reads as a table without rows (with a message on stderr), never as a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "game/app/tables/TableRow.hpp"

namespace game {

class TableDocument {
public:
    // Parses a table from its text; the name only labels messages.
    TableDocument(std::string_view xml, std::string_view name);
    // The table at a path of the built-in "tables" bundle, such as "ja/loanXML.xml".
    static TableDocument fromBundle(std::string_view path);

    TableDocument(TableDocument&&) = default;
    TableDocument& operator=(TableDocument&&) = default;

    const std::string& name() const { return name_; }

    int rowCount() const { return root().rowCount(); }
    TableRow row(int position) const { return root().row(position); }
    TableRow::Rows rows() const { return root().rows(); }
    TableRow findFirst(std::string_view column, std::string_view key) const {
        return root().findFirst(column, key);
    }
    TableRow findFirst(std::string_view column, int64_t key) const {
        return root().findFirst(column, key);
    }

private:
    TableDocument(std::string name);
    TableRow root() const { return TableRow(document_->document_element()); }

    std::string name_;
    // Held apart so that rows handed out stay valid when the document moves.
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace game
