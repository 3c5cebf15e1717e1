/*
 * Builds an XML document as a stream of text, tied to the lifetime of one object. The constructor
 * creates the folder, replaces the old file and opens the root element; the destructor closes the
 * root and the file. Rows are appended in call order in between, their values escaped on the way,
 * so a document is complete only once its writer has gone out of scope.
 */
#include "tools/tablegen/TableWriter.hpp"

#include <cstdlib>
#include <iostream>

namespace tablegen {

// One pass over the input, so an ampersand it adds is not escaped again: "a<b" becomes "a&lt;b".
// Quotes stay as they are, which suits element text but not attribute values.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

TableWriter::TableWriter(const std::filesystem::path& dataDir, std::string_view edition,
                         std::string_view table, std::string_view rootAttributes)
    : path_(dataDir / edition / (std::string(table) + ".xml")) {
    std::filesystem::create_directories(path_.parent_path());
    // Binary mode keeps each "\n" a single byte on Windows too.
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        std::cerr << "tablegen: cannot write " << path_ << "\n";
        std::exit(1);
    }
    out_ << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         << "<!-- Written by tools/tablegen: change the generator, not this file. -->\n"
         << "<tallowBrook" << rootAttributes << ">\n";
}

TableWriter::~TableWriter() {
    out_ << "</tallowBrook>\n";
    out_.close();
    // Stream errors stick, so this one test after the closing flush also catches a row that failed
    // earlier.
    if (!out_) std::cerr << "tablegen: writing " << path_ << " failed\n";
}

std::string TableWriter::rowText(std::string_view element, const Columns& columns,
                                 std::string_view indent) const {
    const std::string in(indent);
    std::string text = in + "<" + std::string(element) + ">\n";
    for (const auto& [column, value] : columns)
        text += in + "  <" + column + ">" + escaped(value) + "</" + column + ">\n";
    return text + in + "</" + std::string(element) + ">\n";
}

void TableWriter::row(std::string_view element, const Columns& columns) {
    out_ << rowText(element, columns);
}

void TableWriter::retiredRow(std::string_view element, const Columns& columns) {
    out_ << "  <!--\n" << rowText(element, columns) << "  -->\n";
}

void TableWriter::textRow(std::string_view element, std::string_view text) {
    out_ << "  <" << element << ">" << escaped(text) << "</" << element << ">\n";
}

void TableWriter::group(std::string_view element, std::string_view child,
                        const std::vector<Columns>& rows) {
    out_ << "  <" << element << ">\n";
    for (const Columns& columns : rows) out_ << rowText(child, columns, "    ");
    out_ << "  </" << element << ">\n";
}

// The text goes out unescaped; XML allows no double hyphen inside a comment, so callers must not
// pass one.
void TableWriter::note(std::string_view text) {
    out_ << "  <!-- " << text << " -->\n";
}

}  // namespace tablegen
