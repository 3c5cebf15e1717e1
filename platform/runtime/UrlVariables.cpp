/*
 * Converts between form-encoded text and an ordered list of name and value pairs. decode cuts the
 * text at ampersands, then each pair at its first equals sign, and unescapes both halves; encode
 * escapes the pairs and joins them in list order. set and decode both replace the value of a known
 * name where it stands, so a name is in the list once at most.
 */
#include "platform/runtime/UrlVariables.hpp"

#include <algorithm>
#include <unordered_map>

namespace platform::runtime {

namespace {

// -1 marks a character that is no hex digit; unescape tests for it before joining two digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes from 128 up fall outside these ranges, so UTF-8 letters beyond ASCII are escaped byte by
// byte.
bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

UrlVariables::UrlVariables(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) set(e.first, e.second);
}

std::string UrlVariables::escape(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The longest result is three characters for each byte, so the string never has to grow in the
    // loop.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // A plain char may be negative from 128 up, and the shift would then index before the
        // table. As unsigned, the byte 0xC3 gives the digits C and 3, so %C3.
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string UrlVariables::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // escape writes a space as %20 and a plus as %2B, so its output comes back unchanged
            // here.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // For %41 this is 4 * 16 + 1 = 65, the letter A. A % with fewer than two hex digits
            // after it is copied as it is.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

UrlVariables UrlVariables::decode(std::string_view text) {
    UrlVariables vars;
    // Where each name sits: a load answer has thousands of fields, and looking each one up
    // along the list would make a decode quadratic in the size of the body.
    std::unordered_map<std::string, size_t> places;
    while (!text.empty()) {
        size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        // Without an equals sign the whole pair is the name and the value is empty. In a=b=c the
        // name is a and the value b=c.
        std::string name = unescape(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? "" : unescape(pair.substr(eq + 1));
        if (name.empty()) continue;
        // A new name is filed under the index its entry is about to take. A repeated one gives
        // back its first index, and only the value there changes.
        const auto [place, fresh] = places.try_emplace(name, vars.entries_.size());
        if (fresh)
            vars.entries_.emplace_back(std::move(name), std::move(value));
        else
            vars.entries_[place->second].second = std::move(value);
    }
    return vars;
}

std::string UrlVariables::encode() const {
    std::string out;
    for (const Entry& e : entries_) {
        // Each pair writes at least an equals sign, so out is empty only before the first one.
        if (!out.empty()) out += '&';
        out += escape(e.first);
        out += '=';
        out += escape(e.second);
    }
    return out;
}

void UrlVariables::set(const std::string& name, std::string value) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == name; });
    if (it == entries_.end()) {
        entries_.emplace_back(name, std::move(value));
    } else {
        it->second = std::move(value);
    }
}

std::optional<std::string> UrlVariables::get(const std::string& name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == name; });
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void UrlVariables::remove(const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == name; });
}

}  // namespace platform::runtime
