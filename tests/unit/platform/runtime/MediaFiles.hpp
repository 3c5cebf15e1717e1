/*
 * Builds small WAV and PNG files on the spot, creating parent folders as needed, so tests need no
 * media checked in.
 */
#pragma once
// Small sound and picture files written by the tests themselves.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A mono 16-bit WAV of `ms` milliseconds of a quiet square wave.
inline void writeWav(const std::filesystem::path& path, int ms, int rate = 8000) {
    // The sample count is rate times seconds: 250 ms at 8000 Hz gives 2000 samples, or 4000 bytes.
    std::vector<int16_t> samples(static_cast<size_t>(rate) * ms / 1000);
    // The sign flips every 20 samples, so a full wave takes 40, which is 200 Hz at the default
    // rate.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 20) % 2 ? 800 : -800;
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the samples.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    // Bytes per second: one channel of 2-byte samples, so 16000 at 8000 Hz.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A PNG of one colour.
inline void writePng(const std::filesystem::path& path, int w, int h, uint32_t rgba = 0xff8000ff) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, rgba);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}
