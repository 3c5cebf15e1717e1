/*
 * Turns the JSON files of the embedded bundle into lookup maps of game text. The first use of
 * TEXT() finds and parses both files through builtIn() and parse(); of() then hands out one of the
 * two packs. A missing or broken file ends in an empty pack, so lookups still work and give empty
 * strings.
 */
#include "game/app/LanguagePack.hpp"

#include <SDL2/SDL_log.h>

#include <nlohmann/json.hpp>

#include "tools/embed/Embedded.hpp"

TB_EMBEDDED_BUNDLE(text);

namespace game {

namespace {

LanguagePack::Pack builtIn(std::string_view file) {
    std::optional<std::string_view> bytes = tb::embedded::find(tb_embedded_bundle_text(), file);
    if (!bytes) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text pack %.*s is missing",
                    static_cast<int>(file.size()), file.data());
        return {};
    }
    return LanguagePack::parse(*bytes, file);
}

}  // namespace

const std::string& LanguagePack::Pack::operator[](std::string_view key) const {
    // The method returns a reference, so a missing key needs a string that outlives the call.
    static const std::string none;
    auto it = texts_.find(key);
    return it == texts_.end() ? none : it->second;
}

const LanguagePack::Packs& LanguagePack::TEXT() {
    static const Packs packs{{"ko", builtIn("ko.json")}, {"ja", builtIn("ja.json")}};
    return packs;
}

const LanguagePack::Pack& LanguagePack::of(std::string_view language) {
    // The result of find() needs no check because TEXT() enters both keys even when a file is
    // missing.
    return TEXT().find(language == "ja" ? "ja" : "ko")->second;
}

LanguagePack::Pack LanguagePack::parse(std::string_view json, std::string_view name) {
    const int nameLength = static_cast<int>(name.size());
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text pack %.*s is not readable", nameLength,
                    name.data());
        return {};
    }
    Pack::Texts texts;
    for (auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text pack %.*s: %s is not a text",
                        nameLength, name.data(), key.c_str());
            continue;
        }
        texts.emplace(key, value.get<std::string>());
    }
    return Pack(std::move(texts));
}

}  // namespace game
