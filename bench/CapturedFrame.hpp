#pragma once
// The bare SDL loop a frame benchmark compares against: one frame of a stage captured from the
// engine's painter, then drawn again and again with one SDL_RenderGeometry per captured batch.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Backend.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/render/Viewport.hpp"

namespace bench {

// One frame's batches, kept with their pictures.
class CaptureBackend : public platform::render::Backend {
public:
    struct Captured {
        SDL_Surface* surface;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip;
    };
    void begin(int, int, const SDL_Rect&, SDL_Color) override { batches.clear(); }
    void setClip(const SDL_Rect* c) override {
        clip = c ? std::optional<SDL_Rect>(*c) : std::nullopt;
    }
    void draw(const platform::render::Batch& b) override {
        batches.push_back({b.texture ? b.texture->surface() : nullptr,
                           {b.vertices, b.vertices + b.numVertices},
                           {b.indices, b.indices + b.numIndices},
                           clip});
    }
    void end() override {}
    std::vector<Captured> batches;
    std::optional<SDL_Rect> clip;
};

// Captures `stage` as the engine would paint it on `out`, then times the bare replay,
// `framesPerIteration` frames to a benchmark iteration.
inline void replayBare(benchmark::State& state, platform::render::SdlOutput& out,
                       platform::display::Stage& stage, int warmUpFrames,
                       int framesPerIteration = 1) {
    SDL_Renderer* r = out.renderer();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(r, &width, &height);
    CaptureBackend capture;
    platform::render::Painter painter(capture);
    painter.renderStage(stage, platform::render::Viewport::fit(stage.stageWidth(),
                                                               stage.stageHeight(), width, height));
    std::map<SDL_Surface*, SDL_Texture*> textures;
    for (auto& b : capture.batches) {
        if (!b.surface || textures.count(b.surface)) continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, b.surface);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures[b.surface] = t;
    }
    auto draw = [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& b : capture.batches) {
            SDL_RenderSetClipRect(r, b.clip ? &*b.clip : nullptr);
            SDL_RenderGeometry(r, b.surface ? textures[b.surface] : nullptr, b.vertices.data(),
                               int(b.vertices.size()), b.indices.data(), int(b.indices.size()));
        }
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < warmUpFrames; ++i) draw();
    timeFrames(state, [&] {
        for (int f = 0; f < framesPerIteration; ++f) draw();
    });
    state.counters["drawCalls"] = double(capture.batches.size());
    for (auto& [surface, t] : textures) SDL_DestroyTexture(t);
}

// A scene's engine frame against the bare replay of the same frame, on each renderer. `Scene`
// builds its stage (member `stage`) when constructed.
template <typename Scene>
int compareSceneWithBare(int argc, char** argv, const std::string& sceneName,
                         const std::string& label, int warmUpFrames) {
    auto engineFrame = [warmUpFrames](benchmark::State& state, const std::string& kind) {
        platform::render::SdlOutput* out = output(kind);
        if (!out) return state.SkipWithError("no renderer");
        Scene scene;
        auto draw = [&] {
            scene.stage->advanceTime(1.0 / 60);
            out->render(*scene.stage);
        };
        for (int i = 0; i < warmUpFrames; ++i) draw();
        timeFrames(state, draw);
        state.counters["drawCalls"] = out->lastDrawCalls();
        countMemory(state);
    };
    auto bareFrame = [warmUpFrames](benchmark::State& state, const std::string& kind) {
        platform::render::SdlOutput* out = output(kind);
        if (!out) return state.SkipWithError("no renderer");
        Scene scene;
        replayBare(state, *out, *scene.stage, warmUpFrames);
    };
    return compareOnRenderers(argc, argv, "bare", bareFrame, sceneName, engineFrame, label);
}

}  // namespace bench
