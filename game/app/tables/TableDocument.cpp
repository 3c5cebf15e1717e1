/*
 * Builds a table from XML text or from a path of the embedded bundle. Either failure prints a
 * message and leaves an empty document, so callers need no error branch.
 */
#include "game/app/tables/TableDocument.hpp"

#include <iostream>

#include "tools/embed/Embedded.hpp"

TB_EMBEDDED_BUNDLE(tables);

namespace game {

TableDocument::TableDocument(std::string name)
    : name_(std::move(name)), document_(std::make_unique<pugi::xml_document>()) {}

// The delegated constructor creates the document first. load_buffer copies the text, so the
// caller's buffer may go afterwards.
TableDocument::TableDocument(std::string_view xml, std::string_view name)
    : TableDocument(std::string(name)) {
    constexpr unsigned options = pugi::parse_default | pugi::parse_trim_pcdata;
    pugi::xml_parse_result result =
        document_->load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result) {
        std::cerr << "tables: " << name_ << " does not parse (" << result.description()
                  << " at byte " << result.offset << "); it reads as a table without rows\n";
        // pugixml keeps the nodes it read before an error; without the reset a broken table would
        // offer its first rows.
        document_->reset();
    }
}

TableDocument TableDocument::fromBundle(std::string_view path) {
    if (auto bytes = tb::embedded::find(tb_embedded_bundle_tables(), path))
        return TableDocument(*bytes, path);
    std::cerr << "tables: " << path
              << " is not among the built-in tables; it reads as a table without rows\n";
    return TableDocument(std::string(path));
}

}  // namespace game
