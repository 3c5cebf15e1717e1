#pragma once
// The variables of one game-server answer. Every value is text; numbers are compared and read
// loosely, and a field the server did not send reads as absent (equal to no number).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ServerAnswer {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    // The sign-in key that tells a client its account has signed in anew elsewhere.
    static constexpr int32_t SIGNED_IN_ELSEWHERE = 4444;
    static constexpr char ROW_SEPARATOR = '/';
    static constexpr char ITEM_SEPARATOR = ',';

    ServerAnswer() = default;
    explicit ServerAnswer(Variables variables) : variables_(std::move(variables)) {}

    // A URL-encoded answer body; none when the body is empty or not URL-encoded variables.
    static std::optional<ServerAnswer> decode(std::string_view body);
    // A numbered field: the name followed directly by the decimal index ("collectBook1").
    static std::string numbered(std::string_view name, int32_t index);
    // A list as callers split it: the empty text is one empty item.
    static std::vector<std::string> split(std::string_view text, char separator);

    bool has(std::string_view name) const;
    // The field's text; the empty text when absent.
    const std::string& text(std::string_view name) const;
    std::optional<double> number(std::string_view name) const;
    // Loose comparison: "1" equals 1; an absent or non-numeric field equals no number.
    bool equals(std::string_view name, double number) const;
    int32_t toInt(std::string_view name) const;
    int64_t toInt64(std::string_view name) const;
    // A list of single items, or the items of a one-row field.
    std::vector<std::string> items(std::string_view name, char separator) const;
    // Rows joined by "/", items inside a row joined by ",".
    std::vector<std::vector<std::string>> rows(std::string_view name) const;

    bool isSignedInElsewhere() const { return equals("randomKey", SIGNED_IN_ELSEWHERE); }

private:
    Variables variables_;
};

}  // namespace game
