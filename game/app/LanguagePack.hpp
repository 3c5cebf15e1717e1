#pragma once
// The text packs of both editions, built into the game: every text the game writes in its own
// words, read by key. Texts that need a number or a name are stored in pieces that the caller
// joins; each piece keeps its own spaces and line breaks.
#include <map>
#include <string>
#include <string_view>

namespace game {

class LanguagePack {
public:
    // One edition's texts by key.
    class Pack {
    public:
        using Texts = std::map<std::string, std::string, std::less<>>;

        Pack() = default;
        explicit Pack(Texts texts) : texts_(std::move(texts)) {}

        // A key that the pack lacks reads as no text.
        const std::string& operator[](std::string_view key) const;
        bool has(std::string_view key) const { return texts_.contains(key); }
        const Texts& texts() const { return texts_; }

    private:
        Texts texts_;
    };

    using Packs = std::map<std::string, Pack, std::less<>>;

    // Exactly two packs, "ko" and "ja", read once from the built-in files.
    static const Packs& TEXT();
    // The pack of `language`: the Japanese one for "ja", the Korean one for anything else.
    static const Pack& of(std::string_view language);

    // Reads a pack file (a JSON object of texts). A broken file gives an empty pack and an entry
    // that is not a text is skipped, each with a warning on the debug output naming `name`.
    static Pack parse(std::string_view json, std::string_view name);
};

}  // namespace game
