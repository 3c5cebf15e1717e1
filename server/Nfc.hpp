#pragma once
// Unicode's normal forms of a name: the composed form (NFC) it is stored in, so that a name typed
// as "か" and a separate sound mark and one typed as "が" are the same name, and the form it is
// compared in.
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The NFC form of well-formed UTF-8; nothing for bytes that are not.
std::optional<std::string> nfc(std::string_view utf8);
// The form two names are compared in: compatibility-composed (NFKC) and case-folded, so that
// "Victim" is "victim" and a half-width or compatibility lookalike is the letter it looks like.
std::optional<std::string> nameKey(std::string_view utf8);

}  // namespace server
