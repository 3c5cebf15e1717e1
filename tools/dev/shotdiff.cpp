// Compares two folders of screenshots picture by picture, for checking that a change to the
// renderer kept every screen's layout:
//   shotdiff BEFORE_DIR AFTER_DIR [DIFF_DIR]
//   shotdiff --zoom BEFORE.png AFTER.png X Y W H OUT.png   (both crops, 4 times, side by side)
// For each PNG in both it prints the share of pixels that differ by more than a small colour
// distance and the box around them; with DIFF_DIR it writes each differing picture with the
// changed pixels in magenta over a faded copy of the first.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTolerance = 48;  // summed channel difference taken as the same colour

SDL_Surface* load(const fs::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

Uint8* at(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

// The same part of two pictures, enlarged side by side, to look at a difference closely.
int zoom(char** argv) {
    SDL_Surface* a = load(argv[2]);
    SDL_Surface* b = load(argv[3]);
    if (!a || !b) return 1;
    SDL_Rect part{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    constexpr int k = 4;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w * k * 2 + k, part.h * k, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 0, 255, 255));
    SDL_Rect left{0, 0, part.w * k, part.h * k}, right{part.w * k + k, 0, part.w * k, part.h * k};
    SDL_BlitScaled(a, &part, out, &left);
    SDL_BlitScaled(b, &part, out, &right);
    IMG_SavePNG(out, argv[8]);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 9 && std::string(argv[1]) == "--zoom") return zoom(argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: shotdiff BEFORE_DIR AFTER_DIR [DIFF_DIR]\n");
        return 2;
    }
    fs::path before = argv[1], after = argv[2];
    std::optional<fs::path> out;
    if (argc > 3) fs::create_directories(*(out = fs::path(argv[3])));
    int compared = 0, differing = 0;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(before))
        if (e.path().extension() == ".png") files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    for (auto& name : files) {
        if (!fs::exists(after / name)) {
            std::printf("%-48s missing after\n", name.c_str());
            continue;
        }
        SDL_Surface* a = load(before / name);
        SDL_Surface* b = load(after / name);
        if (!a || !b || a->w != b->w || a->h != b->h) {
            std::printf("%-48s size differs or unreadable\n", name.c_str());
            SDL_FreeSurface(a), SDL_FreeSurface(b);
            continue;
        }
        ++compared;
        long changed = 0;
        int left = a->w, top = a->h, right = -1, bottom = -1;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                Uint8 *p = at(a, x, y), *q = at(b, x, y);
                int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
                bool differs = d > kTolerance;
                if (differs) {
                    ++changed;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
                if (out) {
                    for (int c = 0; c < 3; ++c)
                        q[c] = differs ? (c == 1 ? 0 : 255) : p[c] / 3 + 170;
                    q[3] = 255;
                }
            }
        double share = 100.0 * double(changed) / (double(a->w) * a->h);
        if (changed) {
            ++differing;
            std::printf("%-48s %7.3f%% changed in %d,%d %dx%d\n", name.c_str(), share, left, top,
                        right - left + 1, bottom - top + 1);
            if (out) IMG_SavePNG(b, (*out / name).c_str());
        } else {
            std::printf("%-48s same\n", name.c_str());
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    std::printf("%d compared, %d differ\n", compared, differing);
    return 0;
}
