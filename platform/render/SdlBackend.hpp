#pragma once
// Draws batches with an SDL renderer: one SDL_RenderGeometry per batch. On the software
// renderer, whose blitter is far faster than its triangles, upright unrotated pictures are
// blitted instead where they lie wholly inside the clip.
#include <optional>

#include "platform/render/Backend.hpp"

namespace platform::render {

class SdlBackend : public Backend {
public:
    explicit SdlBackend(SDL_Renderer* renderer);

    void begin(int pixelWidth, int pixelHeight, const SDL_Rect& stageArea,
               SDL_Color stageColor) override;
    void setClip(const SDL_Rect* clip) override;
    void draw(const Batch& batch) override;
    void end() override {}

private:
    void blitOrDraw(const Batch& batch, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    bool software_;
    std::optional<SDL_Rect> clip_;
};

}  // namespace platform::render
