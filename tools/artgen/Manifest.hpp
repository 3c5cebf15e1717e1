#pragma once
// The art manifest: every picture and sound of the asset folders, by name. One entry may stand
// for many pictures (frames, numbered variants, one copy per edition); expand() unrolls them.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tb::artgen {

inline const std::vector<std::string> kEditions = {"ko", "ja"};
inline const std::vector<std::string> kAssetFolders = {
    "fonts", "graphics", "graphics_ja", "graphics_ko", "intro", "sound", "ui_ja", "ui_ko"};

struct Picture {
    std::string name;
    std::string folder;
    std::string atlas;    // empty: a plain PNG of its own
    std::string edition;  // "ko" or "ja" for per-edition copies, else empty
    int w = 0;
    int h = 0;
    int pixel = 1;       // drawn at w/pixel x h/pixel, then blown up with hard edges
    int shownScale = 1;  // how many times the game enlarges it (contact sheet only)
    std::string shape;
    std::string scheme;
    std::string label;
    std::string clip;  // the animation's name, which its frame names extend
    int frame = -1;    // index within an animation, -1 for a still
    int frames = 0;
    long index = -1;        // the number of a numbered variant, -1 if none
    nlohmann::json params;  // the raw entry, for extras that only some shapes read
    // The labels of every picture of its edition in its "labelRow" (its own among them): one row
    // of buttons whose labels share one size.
    std::vector<std::string> rowLabels;
};

struct Sound {
    std::string name;
    nlohmann::json params;
};

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline nlohmann::json loadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ManifestError("cannot open manifest " + path);
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw ManifestError("manifest " + path + " is not valid JSON: " + e.what());
    }
}

namespace detail {

inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// "range": [a, b] or [[a, b], [c, d], ...], inclusive.
inline std::vector<long> rangeValues(const nlohmann::json& range) {
    std::vector<long> values;
    auto addSpan = [&](const nlohmann::json& span) {
        if (!span.is_array() || span.size() != 2) throw ManifestError("a range is [first, last]");
        for (long v = span[0].get<long>(); v <= span[1].get<long>(); ++v) values.push_back(v);
    };
    if (range.is_array() && !range.empty() && range[0].is_array()) {
        for (const auto& span : range) addSpan(span);
    } else {
        addSpan(range);
    }
    return values;
}

inline std::string labelFor(const nlohmann::json& entry, const std::string& edition) {
    if (!entry.contains("label")) return "";
    const auto& label = entry["label"];
    if (label.is_string()) return label.get<std::string>();
    if (label.is_object() && label.contains(edition)) return label[edition].get<std::string>();
    throw ManifestError("label of " + entry.value("name", "?") + " lacks edition " + edition);
}

}  // namespace detail

// Unrolls every picture entry. Names: "name" + number + "suffix" for "range", then the frame
// number for "frames" (two digits, or one with "frameDigits": 1, for clips under ten frames);
// "names" lists plain names that share one look. A folder ending in "_*"
// gives one copy per edition ("ui_*" -> "ui_ko", "ui_ja"), each with its edition's label.
inline std::vector<Picture> expandPictures(const nlohmann::json& manifest) {
    std::vector<Picture> out;
    if (!manifest.contains("pictures") || !manifest["pictures"].is_array())
        throw ManifestError("manifest has no \"pictures\" list");
    for (const auto& entry : manifest["pictures"]) {
        // A stem with its own pixel factor; names listed as {"name", "pixel"} share one look
        // at different sizes.
        std::vector<std::pair<std::string, int>> bases;
        const int pixel = entry.value("pixel", 1);
        if (entry.contains("names")) {
            for (const auto& n : entry["names"]) {
                if (n.is_object())
                    bases.push_back({n.at("name"), n.value("pixel", pixel)});
                else
                    bases.push_back({n.get<std::string>(), pixel});
            }
        } else if (entry.contains("name")) {
            bases.push_back({entry["name"].get<std::string>(), pixel});
        } else {
            throw ManifestError("a picture entry has neither \"name\" nor \"names\"");
        }
        const bool sized = entry.contains("size") && entry["size"].size() == 2;
        const bool pixelRows =
            entry.contains("pixels") && entry["pixels"].is_array() && !entry["pixels"].empty();
        if (!sized && !pixelRows)
            throw ManifestError("picture " + bases.front().first + " has no \"size\": [w, h]");
        const std::string folder = entry.value("folder", "graphics");
        std::vector<std::string> editions = {""};
        std::string folderStem = folder;
        if (folder.size() > 2 && folder.ends_with("_*")) {
            editions = kEditions;
            folderStem = folder.substr(0, folder.size() - 1);
        }
        for (const auto& edition : editions) {
            Picture base;
            base.folder = edition.empty() ? folder : folderStem + edition;
            // A picture of one edition only still needs that edition's font for its label.
            base.edition = !edition.empty()            ? edition
                           : entry.contains("edition") ? entry["edition"].get<std::string>()
                           : folder.ends_with("_ja")   ? "ja"
                           : folder.ends_with("_ko")   ? "ko"
                                                       : "";
            base.atlas = entry.value("atlas", "");
            if (sized) {
                base.w = entry["size"][0].get<int>();
                base.h = entry["size"][1].get<int>();
            }
            base.shownScale = entry.value("shown", 1);
            base.shape = entry.value("shape", "panel");
            base.scheme = entry.value("scheme", "grey");
            base.params = entry;
            const std::string label = detail::labelFor(entry, edition.empty() ? "ko" : edition);
            for (const auto& [stem, stemPixel] : bases) {
                base.pixel = stemPixel;
                if (!sized) {  // a sprite is as big as its pixel rows
                    base.w =
                        static_cast<int>(entry["pixels"][0].get<std::string>().size()) * stemPixel;
                    base.h = static_cast<int>(entry["pixels"].size()) * stemPixel;
                }
                // Numbered variants, each optionally an animation: stem + number + suffix +
                // two-digit frame.
                std::vector<long> numbers = {-1};
                if (entry.contains("range")) numbers = detail::rangeValues(entry["range"]);
                const std::string suffix = entry.value("suffix", "");
                const int frames = entry.value("frames", 0);
                for (long v : numbers) {
                    Picture p = base;
                    p.name = stem;
                    p.label = label;
                    if (v >= 0) {
                        p.name += std::to_string(v) + suffix;
                        p.index = v;
                        p.label = detail::replaceAll(label, "{i}", std::to_string(v));
                        if (entry.contains("schemes") && !entry["schemes"].empty())
                            p.scheme = entry["schemes"][v % entry["schemes"].size()];
                    }
                    if (frames == 0) {
                        out.push_back(p);
                        continue;
                    }
                    for (int f = 0; f < frames; ++f) {
                        Picture frame = p;
                        frame.name =
                            p.name + (entry.value("frameDigits", 2) == 1 ? std::to_string(f)
                                                                         : detail::twoDigits(f));
                        frame.clip = p.name;
                        frame.frame = f;
                        frame.frames = frames;
                        out.push_back(frame);
                    }
                }
            }
        }
    }
    // Pictures of one "labelRow" learn the labels of the others of their edition.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> rows;
    for (const auto& p : out)
        if (p.params.contains("labelRow"))
            rows[{p.params["labelRow"].get<std::string>(), p.edition}].push_back(p.label);
    for (auto& p : out)
        if (p.params.contains("labelRow"))
            p.rowLabels = rows[{p.params["labelRow"].get<std::string>(), p.edition}];
    return out;
}

inline std::vector<Sound> expandSounds(const nlohmann::json& manifest) {
    std::vector<Sound> out;
    if (!manifest.contains("sounds")) return out;
    for (const auto& entry : manifest["sounds"]) {
        if (!entry.contains("name")) throw ManifestError("a sound entry has no \"name\"");
        out.push_back({entry["name"].get<std::string>(), entry});
    }
    return out;
}

// The folders that one edition loads, in the order the game queues them.
inline std::vector<std::string> editionFolders(const std::string& edition) {
    return {"fonts", "graphics", "graphics_" + edition, "intro", "sound", "ui_" + edition};
}

}  // namespace tb::artgen
