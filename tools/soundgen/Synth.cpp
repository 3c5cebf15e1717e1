/*
 * Turns note text into float samples and float samples into the bytes of a WAV file. render takes
 * the notes word by word, asks noteFrequency for the pitch and builds each note sample by sample
 * from oscillator and an envelope. Rendered voices can be summed with mixInto, which may leave the
 * range -1 to 1. softenEnds brings the sum back into it, so it has to run before wavFile, which
 * converts to 16 bits without a range check. Nothing is kept between calls, so the same voice
 * gives the same samples.
 */
#include "tools/soundgen/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace tb::soundgen {

Wave parseWave(const std::string& name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    throw std::invalid_argument("unknown wave " + name);
}

// Counts semitones from A4 = 440 Hz. "C5" is 0 - 9 + 12 = 3 semitones up, about 523.25 Hz; "Bb3"
// is 10 - 9 - 12 = -11, about 233.08 Hz.
double noteFrequency(const std::string& note) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
        throw std::invalid_argument("bad note " + note);
    int semitone = steps[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    // After an accidental i may stand at the end, as with "C#", so the length is tested before the
    // character is read.
    if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i])))
        throw std::invalid_argument("bad note " + note);
    const int octave = std::stoi(note.substr(i));
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

namespace {

// The phase counts cycles and only its fraction matters. The triangle runs from -1 at t = 0
// through 0 at 0.25 to 1 at 0.5 and back down.
float oscillator(Wave wave, double phase, uint32_t& noise) {
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Square:
            return t < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * t));
        case Wave::Noise:
            // A xorshift step: a state of 0 would stay 0 for good, so the caller has to start from
            // a non-zero seed. The remainder 0 to 2000 then maps to -1 to 1.
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            return static_cast<float>(noise % 2001) / 1000.0f - 1.0f;
    }
    return 0;
}

}  // namespace

std::vector<float> render(const Voice& voice) {
    std::vector<float> out;
    std::istringstream words(voice.notes);
    std::string word;
    uint32_t noise = 2463534242u;
    while (words >> word) {
        const auto colon = word.find(':');
        const std::string pitch = word.substr(0, colon);
        const double beats = colon == std::string::npos ? 1.0 : std::stod(word.substr(colon + 1));
        // Fractions of a sample are dropped: half a beat at 0.1 seconds is 1102.5, so 1102
        // samples.
        const int n = static_cast<int>(beats * voice.beat * kSampleRate);
        if (pitch == "-") {
            out.insert(out.end(), n, 0.0f);
            continue;
        }
        // For noise, "N" means no pitch: the phase stands still and a new random value is drawn
        // for each sample. With other waves "N" is refused by noteFrequency.
        const double f0 = voice.wave == Wave::Noise && pitch == "N" ? 0 : noteFrequency(pitch);
        double phase = 0;
        float held = 0;  // noise keeps one value per cycle, so its pitch sets how rough it is
        const int attack = std::min(n / 4, kSampleRate / 400);  // 2.5 ms, no click at the start
        // A 2205-sample note gets 55 samples of attack and 220 of release. The limits of a quarter
        // and a third keep the two from overlapping in short notes, and when either rounds to 0
        // its branch below is not entered, so nothing divides by zero.
        const int release = std::min(n / 3, kSampleRate / 100);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double f = f0 * std::pow(2.0, voice.slide * i / n);
            double env = voice.decay > 0 ? std::exp(-voice.decay * t) : 1.0;
            if (i < attack) env *= static_cast<double>(i) / attack;
            if (i > n - release) env *= static_cast<double>(n - i) / release;
            const double before = phase;
            // Summing the phase step by step keeps the wave continuous while slide changes f;
            // computing it from t and the current f would make it jump.
            phase += f / kSampleRate;
            float sample;
            if (voice.wave == Wave::Noise) {
                if (f0 == 0 || std::floor(phase) != std::floor(before))
                    held = oscillator(Wave::Noise, phase, noise);
                sample = held;
            } else {
                sample = oscillator(voice.wave, phase, noise);
            }
            out.push_back(static_cast<float>(sample * env * voice.volume));
        }
    }
    return out;
}

void mixInto(std::vector<float>& a, const std::vector<float>& b) {
    if (b.size() > a.size()) a.resize(b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) a[i] += b[i];
}

void softenEnds(std::vector<float>& samples, bool loop) {
    // At most 110 samples for a loop and 220 otherwise. Short input fades over a quarter of its
    // length, and empty input gives 0, so the loop below never indexes it.
    const size_t fade =
        std::min(samples.size() / 4, static_cast<size_t>(kSampleRate / (loop ? 200 : 100)));
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / fade;
        samples[samples.size() - 1 - i] *= k;
        if (loop) samples[i] *= k;
    }
    for (auto& s : samples) s = std::clamp(s, -1.0f, 1.0f);
}

std::vector<uint8_t> wavFile(const std::vector<float>& samples) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // 36 is what follows this field before the samples: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // 1.0 becomes 32767 and -1.0 becomes -32767. Samples must already lie in that range, since
    // converting a float that does not fit int16_t is undefined.
    for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(s * 32767.0f)));
    return out;
}

}  // namespace tb::soundgen
