#pragma once
// Where the painter's batches go: SDL, or a recorder for tests. Positions are output pixels.
#include <SDL.h>

#include "platform/display/BlendMode.hpp"
#include "platform/display/TextureSource.hpp"

namespace platform::render {

// Triangles that share one texture, blend mode and sampling.
struct Batch {
    display::TextureSource* texture;
    display::BlendMode blend;
    bool smoothing;
    const SDL_Vertex* vertices;
    int numVertices;
    const int* indices;
    int numIndices;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Starts a frame: the stage's area in the stage's colour, the rest of the output black.
    virtual void begin(int pixelWidth, int pixelHeight, const SDL_Rect& stageArea,
                       SDL_Color stageColor) = 0;
    // Null: no clipping.
    virtual void setClip(const SDL_Rect* clip) = 0;
    virtual void draw(const Batch& batch) = 0;
    virtual void end() = 0;
};

}  // namespace platform::render
