#pragma once
// Unicode's composed normal form (NFC) of a text, so that a name typed as "か" and a separate
// sound mark and one typed as "が" are the same name when stored and compared.
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The NFC form of well-formed UTF-8; nothing for bytes that are not.
std::optional<std::string> nfc(std::string_view utf8);

}  // namespace server
