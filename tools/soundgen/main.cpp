// Makes the effect sounds and music loops of the sound folder from the manifest's "sounds".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/Manifest.hpp"
#include "tools/soundgen/Synth.hpp"

namespace fs = std::filesystem;
using namespace tb::soundgen;

namespace {

// Each sound is one or more voices played together: "voices": [{wave, notes, beat, ...}].
std::vector<float> renderSound(const tb::artgen::Sound& sound) {
    const auto& p = sound.params;
    // The order matters: "voices" is looked into only after contains has found it.
    if (!p.contains("voices") || !p["voices"].is_array() || p["voices"].empty())
        throw tb::artgen::ManifestError("sound " + sound.name + " has no \"voices\"");
    std::vector<float> mix;
    for (const auto& v : p["voices"]) {
        Voice voice;
        voice.wave = parseWave(v.value("wave", "square"));
        voice.notes = v.value("notes", "");
        // A voice's own beat wins, then the sound's, then 0.1: with a beat of 0.2 on the sound, a
        // voice without one plays at 0.2.
        voice.beat = v.value("beat", p.value("beat", 0.1));
        voice.volume = v.value("volume", 0.4);
        voice.decay = v.value("decay", 0.0);
        voice.slide = v.value("slide", 0.0);
        // All voices start together at the first sample, and the mix is as long as the longest.
        mixInto(mix, render(voice));
    }
    // Empty means that no voice produced a sample, for instance because all notes are missing.
    // Rests do produce zeros, so a sound made only of rests passes.
    if (mix.empty()) throw tb::artgen::ManifestError("sound " + sound.name + " is silent");
    softenEnds(mix, p.value("loop", false));
    return mix;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tb_soundgen MANIFEST OUT_DIR\n");
        return 2;
    }
    try {
        // Read before the old files are removed, so a manifest that fails to load leaves the last
        // sounds in place.
        const auto sounds = tb::artgen::expandSounds(tb::artgen::loadManifest(argv[1]));
        const fs::path dir = argv[2];
        fs::create_directories(dir);
        // Sounds dropped from the manifest must not stay behind. Files with other extensions are
        // kept.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".wav") fs::remove(e.path());
        for (const auto& sound : sounds) {
            const auto bytes = wavFile(renderSound(sound));
            std::ofstream out(dir / (sound.name + ".wav"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + sound.name + ".wav");
        }
        std::printf("soundgen: %zu sounds\n", sounds.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: error: %s\n", e.what());
        return 1;
    }
}
