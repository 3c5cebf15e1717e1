#pragma once
// Name=value pairs in the form encoding (application/x-www-form-urlencoded): request forms and
// the game server's answers. Values are UTF-8 text, carried byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::runtime {

class UrlVariables {
public:
    using Entry = std::pair<std::string, std::string>;

    UrlVariables() = default;
    UrlVariables(std::initializer_list<Entry> entries);

    // Lenient: '+' is a space, a broken escape stays as written, empty pairs are skipped and
    // a repeated name keeps its last value.
    static UrlVariables decode(std::string_view text);
    std::string encode() const;

    // Replaces the value of a name already set, keeping its place.
    void set(const std::string& name, std::string value);
    std::optional<std::string> get(const std::string& name) const;
    bool has(const std::string& name) const { return get(name).has_value(); }
    void remove(const std::string& name);
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);

private:
    std::vector<Entry> entries_;
};

}  // namespace platform::runtime
