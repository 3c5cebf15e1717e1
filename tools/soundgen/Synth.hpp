#pragma once
// A tiny chip-tune synthesiser: note lists to 16-bit mono samples and WAV files.
#include <cstdint>
#include <string>
#include <vector>

namespace tb::soundgen {

constexpr int kSampleRate = 22050;

enum class Wave { Square, Triangle, Sine, Noise };

Wave parseWave(const std::string& name);

struct Voice {
    Wave wave = Wave::Square;
    std::string notes;  // "C5:1 E5:1 -:1 G5:2": pitch (or - for a rest) and length in beats
    double beat = 0.1;  // seconds per beat
    double volume = 0.5;
    double decay = 0.0;  // per-note fade rate per second; 0 holds the note
    double slide = 0.0;  // pitch change across each note, in octaves (negative falls)
};

// Frequency of a note name such as "A4", "F#5" or "Bb3"; throws std::invalid_argument.
double noteFrequency(const std::string& note);

// Renders the voice; the result is exactly the voice's length.
std::vector<float> render(const Voice& voice);

// Adds b onto a, extending a as needed.
void mixInto(std::vector<float>& a, const std::vector<float>& b);

// A loop must end where it starts: fades the last few milliseconds so the seam does not click.
void softenEnds(std::vector<float>& samples, bool loop);

std::vector<uint8_t> wavFile(const std::vector<float>& samples);

}  // namespace tb::soundgen
