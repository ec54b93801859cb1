/*
 * Turns quads and triangle lists into SDL_Vertex arrays in output pixels and sends them through
 * SDL_RenderGeometry, merging consecutive pieces that share a texture and blend mode. Draw calls
 * only append to the pending batch, so code that changes the target, the clip or a texture in use
 * has to call flush first. Three stacks hold the drawing state: _clips in pixels, _targets for
 * render targets and shape layers, and _stencils for shape clips. toPixels reads _targets to place
 * points on the current surface. Shape clips run as beginStencil, shape drawing,
 * beginStencilContent, content drawing, endStencil, and work by reading pixels back and restoring
 * those outside the shape. beginFrame and endFrame close whatever was left open.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/QuadGeometry.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Longest side in pixels accepted for an image or a created texture. At this limit an RGBA image
// takes 16384 * 16384 * 4 = 1073741824 bytes, which still fits a 32-bit int.
constexpr int kMaxSide = 16384;

SDL_Color toSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

// Both additive kinds end up as the same SDL mode, which scales the source by its alpha before
// adding. SDL_BLENDMODE_MOD multiplies the colours and ignores the source alpha.
SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
        case BlendMode::AdditiveByDestinationAlpha:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// A null list counts as empty, and the first entry with the name wins. The result points into the
// caller's list, so use it before that list changes.
const ProgramUniform* findUniform(const std::vector<ProgramUniform>* list, std::string_view name) {
    if (!list) return nullptr;
    for (const auto& u : *list) {
        if (u.name == name) return &u;
    }
    return nullptr;
}

// The factor is clamped to 0..1, so a program's colour can darken a channel but not brighten it:
// 200 with factor 0.5 gives 100, and with factor 1.5 it stays 200.
std::uint8_t scaleChannel(std::uint8_t c, float f) {
    return toByte(static_cast<float>(c) * std::clamp(f, 0.0f, 1.0f));
}

// What SDL can show of a named program: grey, a colour factor, an extra additive pass.
struct ProgramLook {
    bool grey = false;
    float mul[4] = {1, 1, 1, 1};
    bool addPass = false;
    float add[4] = {0, 0, 0, 0};
};

}  // namespace

// The match is exact and case-sensitive. A name not listed here draws as the standard program, and
// sepia shares the grey look.
SdlRenderer::ProgramKind SdlRenderer::kindOfName(std::string_view name) {
    if (name == "cs_gray" || name == "cs_Sepia") return ProgramKind::Grey;
    if (name == "cs_highlightMult") return ProgramKind::Multiply;
    if (name == "cs_highlightAdd") return ProgramKind::AddLight;
    if (name == "cs_alpha" || name == "cs_translucent") return ProgramKind::Translucent;
    if (name == "cs_purple") return ProgramKind::Purple;
    return ProgramKind::Standard;
}

SdlRenderer::ProgramKind SdlRenderer::programKind(ProgramId id) {
    if (id == kStandardProgram) return ProgramKind::Standard;
    // Ids never change their name: each is looked up once. An id that was
    // never registered draws as the standard program.
    if (id >= _programKinds.size()) {
        // Returning before the resize keeps an unregistered id out of the cache, so it is looked
        // up again next time and can still resolve once it has a name.
        if (programName(id).empty()) return ProgramKind::Standard;
        // Growing to id + 1 may open slots for lower ids too. They start as Unresolved and are
        // filled when they are first drawn.
        _programKinds.resize(id + 1, ProgramKind::Unresolved);
    }
    ProgramKind& kind = _programKinds[id];
    if (kind == ProgramKind::Unresolved) kind = kindOfName(programName(id));
    return kind;
}

namespace {

// Reduces a program to what vertex colours, a grey texture copy and a second pass can express. A
// uniform that was not supplied falls back to the default beside it.
ProgramLook lookOf(SdlRenderer::ProgramKind kind, const std::vector<ProgramUniform>* uniforms) {
    using Kind = SdlRenderer::ProgramKind;
    ProgramLook look;
    switch (kind) {
        case Kind::Grey:
            look.grey = true;
            break;
        case Kind::Multiply: {
            const auto* u = findUniform(uniforms, "u_multColor");
            const float def[4] = {0.5f, 0.5f, 0.5f, 0.0f};
            for (int i = 0; i < 4; ++i) look.mul[i] = u ? u->value[static_cast<std::size_t>(i)] : def[i];
            break;
        }
        case Kind::AddLight: {
            const auto* u = findUniform(uniforms, "u_baseColor");
            const float def[4] = {0.5f, 0.5f, 0.5f, 0.0f};
            for (int i = 0; i < 4; ++i) look.add[i] = u ? u->value[static_cast<std::size_t>(i)] : def[i];
            // With no light in red, green or blue the second pass would add nothing, so drawQuad
            // is spared it.
            look.addPass = look.add[0] > 0 || look.add[1] > 0 || look.add[2] > 0;
            break;
        }
        case Kind::Translucent:
            look.mul[3] = 0.5f;
            break;
        case Kind::Purple:
            look.mul[0] = 0.75f;
            look.mul[1] = 0.45f;
            break;
        case Kind::Standard:
        case Kind::Unresolved:
            break;
    }
    return look;
}

}  // namespace

// The SDL renderer is borrowed: the destructor releases textures through it but does not destroy
// it, so it must outlive this object.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _sdl(renderer) {}

SdlRenderer::~SdlRenderer() {
    releaseAll();
}

void SdlRenderer::releaseAll() {
    noteTexturesChanged();
    // Pending geometry still refers to the textures destroyed below, so it goes out first. The
    // layers of open shape clips are freed next, because they are held in _targets and not in
    // _textures.
    flush();
    dropStencils();
    for (auto& [id, t] : _textures) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.grey) SDL_DestroyTexture(t.grey);
        if (t.surface) SDL_FreeSurface(t.surface);
    }
    _textures.clear();
}

// Takes over the SDL texture and surface pointers in t; releaseTexture or releaseAll frees them
// later. The counter skips kNoTexture when it wraps, because that id means "no texture" to the
// draw calls.
TextureId SdlRenderer::add(Texture t) {
    TextureId id = _next++;
    if (_next == kNoTexture) _next = 1;
    _textures[id] = t;
    return id;
}

// The flush comes before the counters are reset, so geometry left from outside a frame is not
// counted in this one. dropStencils must run before _targets is cleared, since the entries there
// hold the only pointers to the shape layers.
void SdlRenderer::beginFrame(const FrameInfo& info) {
    flush();
    _info = info;
    _stats = {};
    dropStencils();
    _clips.clear();
    _targets.clear();
    SDL_SetRenderTarget(_sdl, nullptr);
    SDL_RenderSetClipRect(_sdl, nullptr);
    // Asked only after the target is back to the window: with a texture as target SDL would report
    // that texture's size, and toPixels would scale by it.
    SDL_GetRendererOutputSize(_sdl, &_outputW, &_outputH);
    const Color4B clear = Color4F(info.clearColor).toColor4B();
    SDL_SetRenderDrawColor(_sdl, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_sdl);
}

void SdlRenderer::endFrame() {
    // Flushed before the open levels are closed, so that waiting geometry still lands on the
    // surface and under the clip it was drawn for.
    flush();
    dropStencils();
    while (!_targets.empty()) endRenderTarget();
    SDL_RenderSetClipRect(_sdl, nullptr);
    _clips.clear();
    if (_captureNext) {
        // The request counts for one frame, whether or not the read succeeds.
        _captureNext = false;
        const int w = _outputW;
        const int h = _outputH;
        if (w > 0 && h > 0) {
            _capture.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0);
            // Read before SDL_RenderPresent, because the back buffer's contents are undefined
            // after it. By now the render targets are closed, so the null rectangle means the
            // whole window surface.
            if (SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, _capture.data(), w * 4) == 0) {
                _captureWidth = w;
                _captureHeight = h;
            } else {
                logError("SdlRenderer: reading the frame back failed: {}", SDL_GetError());
                _captureWidth = _captureHeight = 0;
            }
        }
    }
    SDL_RenderPresent(_sdl);
    // Kept apart from _stats, which beginFrame clears, so the finished frame's counts stay
    // readable while the next one is being drawn.
    _lastStats = _stats;
}

// Converts a point with y up into pixels of the current surface with y down. Example for the
// window: frame 960x640, output 1920x1280, scale 1.5, viewport at 0,0. Point (100, 100) gives x =
// 150 and y = 640 - 150 = 490, doubled to (300, 980). Inside a shape layer with offset (40, 20) it
// becomes (260, 960).
SDL_FPoint SdlRenderer::toPixels(Vec2 p) const {
    // A stencil's layer shifts the pixels of the level below it.
    float dx = 0;
    float dy = 0;
    auto level = _targets.rbegin();
    // Nested layers add up, because an inner layer's offset is measured in the pixels of the layer
    // below it. The walk stops at the first real render target, whose own area then sets the
    // origin; levels beneath that do not matter.
    for (; level != _targets.rend() && level->layer; ++level) {
        dx += static_cast<float>(level->offset.x);
        dy += static_cast<float>(level->offset.y);
    }
    if (level != _targets.rend()) {
        const Rect& a = level->area;
        // One design unit is one pixel here. In an area at 0,0 of size 200x100 the point (10, 30)
        // lands on (10, 70).
        return {p.x - a.origin.x - dx, a.size.height - (p.y - a.origin.y) - dy};
    }
    // The window's pixels may differ from its points (high density): scale along.
    const float kx = _info.frameSize.width > 0 ? static_cast<float>(_outputW) / _info.frameSize.width : 1.0f;
    const float ky = _info.frameSize.height > 0 ? static_cast<float>(_outputH) / _info.frameSize.height : 1.0f;
    const float x = p.x * _info.scaleX + _info.viewport.origin.x;
    const float y = _info.frameSize.height - (p.y * _info.scaleY + _info.viewport.origin.y);
    return {x * kx - dx, y * ky - dy};
}

// Size of what is being drawn to now: the bound texture, which may be a shape layer, or else the
// window output. beginStencil uses it to cut its layer to visible pixels.
SDL_Point SdlRenderer::surfaceSize() const {
    SDL_Texture* target = SDL_GetRenderTarget(_sdl);
    SDL_Point size{_outputW, _outputH};
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
    return size;
}

// Rounds outwards so partly covered pixels stay inside: x from 10.2 to 20.6 becomes x0 = 10, x1 =
// 21, width 11. The min and max are needed because y flips and a negative scale would swap the
// corners.
SDL_Rect SdlRenderer::designToPixels(const Rect& r) const {
    const SDL_FPoint a = toPixels({r.getMinX(), r.getMaxY()});
    const SDL_FPoint b = toPixels({r.getMaxX(), r.getMinY()});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::applyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    SDL_Rect r = _clips.back();
    if (r.w <= 0 || r.h <= 0) {
        // An empty clip shows nothing: SDL treats an empty rectangle as "no clip".
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(_sdl, &r);
}

// The rectangle is converted with the levels open at this moment and stored in pixels, so later
// changes to the target do not move it.
void SdlRenderer::pushClip(const Rect& designRect) {
    pushPixelClip(designToPixels(designRect));
}

void SdlRenderer::pushPixelClip(SDL_Rect r) {
    // Waiting geometry was drawn under the old clip and must go out before it changes.
    flush();
    if (!_clips.empty()) {
        SDL_Rect out;
        // Each entry is already cut by the one beneath it, so applyClip needs only the top and a
        // pop restores the outer clip. {0,0,100,100} followed by {50,50,100,100} stores
        // {50,50,50,50}. Without overlap an empty rectangle is stored, which applyClip turns into
        // "show nothing".
        if (SDL_IntersectRect(&r, &_clips.back(), &out) == SDL_FALSE) out = {0, 0, 0, 0};
        r = out;
    }
    _clips.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    if (_clips.empty()) return;
    flush();
    _clips.pop_back();
    applyClip();
}

// The grey copy is built on first use from the surface kept by loadTexture and then cached in
// t.grey. Textures without a surface, such as those from createTexture or createRenderTarget, keep
// their own colours.
SDL_Texture* SdlRenderer::textureFor(Texture& t, bool grey) {
    if (!grey || !t.surface) return t.texture;
    if (t.grey) return t.grey;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(t.surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return t.texture;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            std::uint8_t* px = row + x * 4;
            // The weights sum to 256, so the shift by 8 keeps white at 255. Pure red gives 255 *
            // 77 >> 8 = 76. Alpha is left as it is.
            const auto g = static_cast<std::uint8_t>((px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8);
            px[0] = px[1] = px[2] = g;
        }
    }
    SDL_UnlockSurface(copy);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(_sdl, copy);
    SDL_FreeSurface(copy);
    t.grey = tex;
    return tex ? tex : t.texture;
}

void SdlRenderer::setBatching(bool enabled) {
    // What was collected under the old setting is sent before the switch.
    flush();
    _batching = enabled;
}

// Opens a batch or continues the current one. A different texture or blend mode sends the old
// batch first, which also keeps the drawing order.
void SdlRenderer::startBatch(SDL_Texture* texture, BlendMode blend) {
    if (_batchOpen && (texture != _batchTexture || blend != _batchBlend)) flush();
    _batchTexture = texture;
    _batchBlend = blend;
    _batchOpen = true;
}

// With batching off, each finished piece goes out at once. A piece is a whole grid, so a tiled
// quad is still a single call.
void SdlRenderer::endPiece() {
    if (!_batching) flush();
}

void SdlRenderer::flush() {
    if (_batchOpen && !_indices.empty()) {
        // The blend mode is state of the texture, or of the renderer for untextured geometry, and
        // SDL reads it during the draw. It is therefore set right before the call and not when the
        // batch starts.
        if (_batchTexture) {
            SDL_SetTextureBlendMode(_batchTexture, sdlBlend(_batchBlend));
        } else {
            SDL_SetRenderDrawBlendMode(_sdl, sdlBlend(_batchBlend));
        }
        SDL_RenderGeometry(_sdl, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_stats.geometryCalls;
        _stats.vertices += static_cast<std::uint32_t>(_vertices.size());
    }
    // Reset even when nothing was drawn, so that no stale texture pointer remains in the batch.
    _vertices.clear();
    _indices.clear();
    _batchOpen = false;
    _batchTexture = nullptr;
}

// Appends _grid, laid out row by row from the bottom with columns + 1 vertices per row, as
// triangles. With base 0 and 2 columns, the cell at row 0, column 1 has bl = 1, br = 2, tl = 4, tr
// = 5.
void SdlRenderer::appendGrid(SDL_Texture* texture, BlendMode blend, int columns, int rows, bool fan) {
    startBatch(texture, blend);
    // Indices count from the start of the batch, so they are shifted by the vertices already
    // waiting.
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), _grid.begin(), _grid.end());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int bl = base + r * (columns + 1) + c;
            const int br = bl + 1;
            const int tl = bl + columns + 1;
            const int tr = tl + 1;
            if (!fan) {
                _indices.insert(_indices.end(), {bl, br, tr, bl, tr, tl});
                continue;
            }
            // Four triangles around the cell's middle: no two of them make a rectangle.
            const auto& a = _vertices[static_cast<std::size_t>(bl)];
            const auto& b = _vertices[static_cast<std::size_t>(tr)];
            // Copied in full before push_back, which may move the vertices and leave a and b
            // dangling. The middle takes its colour from one corner, which is enough because
            // drawQuad gives a grid a single colour.
            SDL_Vertex mid = a;
            mid.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
            mid.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
            const int m = static_cast<int>(_vertices.size());
            _vertices.push_back(mid);
            _indices.insert(_indices.end(), {bl, br, m, br, tr, m, tr, tl, m, tl, bl, m});
        }
    }
    endPiece();
}

void SdlRenderer::drawQuad(const QuadCommand& q) {
    if (q.rect.size.width == 0 || q.rect.size.height == 0) return;
    Texture* tex = nullptr;
    if (q.texture != kNoTexture) {
        auto it = _textures.find(q.texture);
        // An id that is not registered draws nothing, whereas an image that failed to load has an
        // entry and shows as a placeholder.
        if (it == _textures.end()) return;
        tex = &it->second;
    }
    const ProgramLook look = lookOf(programKind(q.program), q.uniforms);
    Color4B color = q.color;
    color = {scaleChannel(color.r, look.mul[0]), scaleChannel(color.g, look.mul[1]), scaleChannel(color.b, look.mul[2]),
             scaleChannel(color.a, look.mul[3])};

    SDL_Texture* sdlTex = nullptr;
    const bool placeholder = tex && (!tex->found || !tex->texture);
    if (tex && !placeholder) sdlTex = textureFor(*tex, look.grey);
    const QuadCorners corners = quadCorners(q, tex ? tex->width : 1, tex ? tex->height : 1);
    // Texture coordinates of the corners (bottom-left, bottom-right, top-right, top-left).
    SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (sdlTex) {
        for (int i = 0; i < 4; ++i) uv[i] = {corners.texCoord[i].x, corners.texCoord[i].y};
    }
    if (placeholder) {
        // A missing image: a grey-violet box of the image's size.
        color = {multiplyChannel(color.r, 150), multiplyChannel(color.g, 110), multiplyChannel(color.b, 170),
                 multiplyChannel(color.a, 200)};
    }
    SDL_FPoint pos[4];
    const AffineTransform toWorld = placed(q.transform);
    // Corners become pixels here, so a batch can mix quads with different transforms, and the tile
    // size below is measured in output pixels.
    for (int i = 0; i < 4; ++i) pos[i] = toPixels(toWorld.apply(corners.position[static_cast<std::size_t>(i)]));
    // A textured quad larger than a tile goes out as a grid of tiles: SDL's
    // software triangle filler samples large textured triangles wrongly. The
    // quad is affine, so interpolating corners and texture coordinates is exact.
    int columns = 1;
    int rows = 1;
    if (sdlTex) {
        constexpr float kTile = 256.0f;
        const float w = std::hypot(pos[1].x - pos[0].x, pos[1].y - pos[0].y);
        const float h = std::hypot(pos[3].x - pos[0].x, pos[3].y - pos[0].y);
        // An edge 600 pixels long gives ceil(600 / 256) = 3 columns. The cap of 64 covers 16384
        // pixels; beyond that the tiles grow larger than kTile.
        columns = std::clamp(static_cast<int>(std::ceil(w / kTile)), 1, 64);
        rows = std::clamp(static_cast<int>(std::ceil(h / kTile)), 1, 64);
    }
    auto lerp = [](SDL_FPoint a, SDL_FPoint b, float t) {
        return SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    const SDL_Color vertexColor = toSdl(color);
    _grid.resize(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    for (int r = 0; r <= rows; ++r) {
        const float ty = static_cast<float>(r) / static_cast<float>(rows);
        // From the bottom edge (corners 0, 1) to the top edge (corners 3, 2).
        const SDL_FPoint leftPos = lerp(pos[0], pos[3], ty);
        const SDL_FPoint rightPos = lerp(pos[1], pos[2], ty);
        const SDL_FPoint leftUv = lerp(uv[0], uv[3], ty);
        const SDL_FPoint rightUv = lerp(uv[1], uv[2], ty);
        for (int c = 0; c <= columns; ++c) {
            const float tx = static_cast<float>(c) / static_cast<float>(columns);
            SDL_Vertex& vert = _grid[static_cast<std::size_t>(r * (columns + 1) + c)];
            vert.position = lerp(leftPos, rightPos, tx);
            vert.color = vertexColor;
            vert.tex_coord = lerp(leftUv, rightUv, tx);
        }
    }
    // SDL's software renderer copies two triangles that make an upright
    // rectangle as a rectangle, and a quad turned a quarter then shows its
    // picture unturned: such a quad goes out as triangles around its middle.
    const bool turned = sdlTex && std::fabs(pos[1].x - pos[0].x) < 0.01f && std::fabs(pos[3].y - pos[0].y) < 0.01f;
    ++_stats.quads;
    appendGrid(sdlTex, q.blend, columns, rows, turned);
    // The light pass draws the same grid again with only the colour changed, so it covers exactly
    // the same pixels and follows the texture's alpha. Solid and placeholder quads go without it,
    // and the quad is counted once.
    if (look.addPass && sdlTex) {
        const Color4B add(toByte(look.add[0] * 255), toByte(look.add[1] * 255), toByte(look.add[2] * 255),
                          toByte(std::clamp(look.add[3], 0.0f, 1.0f) * q.color.a));
        for (auto& vert : _grid) vert.color = toSdl(add);
        appendGrid(sdlTex, BlendMode::Additive, columns, rows, turned);
    }
}

void SdlRenderer::drawTriangles(const TrianglesCommand& t) {
    Renderer::drawTriangles(t);
    if (t.vertices.empty() || t.indices.size() < 3) return;
    SDL_Texture* sdlTex = nullptr;
    if (t.texture != kNoTexture) {
        auto it = _textures.find(t.texture);
        if (it == _textures.end()) return;
        // Only the grey part of the look applies to meshes; colour factors and the light pass are
        // left out. An image that was not found leaves sdlTex null, and the mesh is filled with
        // its vertex colours.
        if (it->second.found) sdlTex = textureFor(it->second, lookOf(programKind(t.program), t.uniforms).grey);
    }
    // A broken mesh draws nothing.
    for (auto i : t.indices) {
        // Checked before anything is appended, so a rejected mesh leaves the batch untouched.
        if (i >= t.vertices.size()) return;
    }
    startBatch(sdlTex, t.blend);
    const int base = static_cast<int>(_vertices.size());
    const AffineTransform toWorld = placed(t.transform);
    for (const auto& tv : t.vertices) {
        SDL_Vertex s;
        s.position = toPixels(toWorld.apply(tv.position));
        s.color = toSdl(tv.color);
        s.tex_coord = {tv.texCoord.x, tv.texCoord.y};
        _vertices.push_back(s);
    }
    // Leftover indices that do not complete a triangle are dropped: 8 indices give 6.
    const std::size_t whole = t.indices.size() / 3 * 3;
    for (std::size_t k = 0; k < whole; ++k) _indices.push_back(base + t.indices[k]);
    ++_stats.triangleLists;
    endPiece();
}

// A failed load still returns an id, with found false, so that drawQuad can show the placeholder
// box. createTexture differs: on failure it returns an empty TextureInfo and registers nothing.
TextureInfo SdlRenderer::loadTexture(const std::string& path) {
    noteTexturesChanged();
    Texture t;
    SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!loaded) {
        logInfo("SdlRenderer: image '{}' not loaded ({}); drawn as a placeholder", path, IMG_GetError());
        t.found = false;
        TextureInfo info;
        info.id = add(t);
        return info;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxSide || rgba->h > kMaxSide) {
        if (rgba) SDL_FreeSurface(rgba);
        logError("SdlRenderer: image '{}' has no usable pixels", path);
        t.found = false;
        TextureInfo info;
        info.id = add(t);
        return info;
    }
    t.texture = SDL_CreateTextureFromSurface(_sdl, rgba);
    t.width = rgba->w;
    t.height = rgba->h;
    // The surface stays with the texture as the source for the grey copy in textureFor, at the
    // cost of a second copy of the pixels in memory.
    t.surface = rgba;
    if (!t.texture) logError("SdlRenderer: texture of '{}' not made: {}", path, SDL_GetError());
    TextureInfo info;
    info.width = t.width;
    info.height = t.height;
    // If only the SDL texture could not be made, width and height are still reported, so the
    // placeholder gets the image's real size.
    info.found = t.texture != nullptr;
    t.found = info.found;
    info.id = add(t);
    return info;
}

TextureInfo SdlRenderer::createTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    noteTexturesChanged();
    // The sides are checked for being positive first, so the casts to size_t never see a negative
    // number. A span longer than needed is accepted and the rest is ignored.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        logError("SdlRenderer::createTexture: {}x{} with {} bytes is not a valid image", width, height, rgba.size());
        return {};
    }
    Texture t;
    t.texture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t.texture) {
        logError("SdlRenderer::createTexture: {}", SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(t.texture, nullptr, rgba.data(), width * 4);
    t.width = width;
    t.height = height;
    TextureInfo info{add(t), width, height, true};
    return info;
}

void SdlRenderer::releaseTexture(TextureId id) {
    noteTexturesChanged();
    auto it = _textures.find(id);
    if (it == _textures.end()) return;
    // Quads waiting to be drawn may use it.
    if (_batchOpen && (_batchTexture == it->second.texture || _batchTexture == it->second.grey)) flush();
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->second.grey) SDL_DestroyTexture(it->second.grey);
    if (it->second.surface) SDL_FreeSurface(it->second.surface);
    _textures.erase(it);
}

TextureInfo SdlRenderer::createRenderTarget(int width, int height) {
    noteTexturesChanged();
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return {};
    Texture t;
    t.texture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t.texture) {
        logWarning("SdlRenderer: render targets are not available ({}); a plain texture stands in", SDL_GetError());
        // Falls back to the base class, so the caller still gets that class's answer where SDL
        // offers no target textures.
        return Renderer::createRenderTarget(width, height);
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.width = width;
    t.height = height;
    return {add(t), width, height, true};
}

void SdlRenderer::beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) {
    noteTexturesChanged();
    flush();
    Renderer::beginRenderTarget(target, designArea, clear, doClear);
    auto it = _textures.find(target);
    Target t;
    t.id = target;
    t.area = designArea;
    t.previous = SDL_GetRenderTarget(_sdl);
    // Pushed before the checks below, so that the matching endRenderTarget finds its entry even
    // when the target is unknown or SDL refuses it.
    _targets.push_back(std::move(t));
    if (it == _textures.end() || !it->second.texture) return;
    if (SDL_SetRenderTarget(_sdl, it->second.texture) != 0) {
        logError("SdlRenderer: cannot draw into a render target: {}", SDL_GetError());
        return;
    }
    SDL_RenderSetClipRect(_sdl, nullptr);
    if (doClear) {
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_sdl);
    }
}

void SdlRenderer::endRenderTarget() {
    // The last pieces belong to the target and have to reach it before SDL is switched back.
    flush();
    Renderer::endRenderTarget();
    if (_targets.empty()) return;
    SDL_Texture* previous = _targets.back().previous;
    _targets.pop_back();
    SDL_SetRenderTarget(_sdl, previous);
    // _clips was not changed by beginRenderTarget, so its top is again the clip for the surface
    // returned to.
    applyClip();
}

}  // namespace engine

// ---- shape clips ----

namespace engine {

// While a shape is being drawn its quads and triangles also get the placement given to
// beginStencil; the content that follows uses its transforms unchanged. Only the innermost shape
// clip is consulted.
AffineTransform SdlRenderer::placed(const AffineTransform& transform) const {
    if (_stencils.empty() || _stencils.back().content) return transform;
    return _stencils.back().placement * transform;
}

// Reads from the current target as tightly packed RGBA rows; a null rectangle means the whole
// target. width and height must match the area read, because they set the buffer size and the row
// length.
bool SdlRenderer::readPixels(const SDL_Rect* rect, int width, int height, std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    if (SDL_RenderReadPixels(_sdl, rect, SDL_PIXELFORMAT_RGBA32, out.data(), width * 4) == 0) return true;
    logError("SdlRenderer: reading pixels back for a shape clip failed: {}", SDL_GetError());
    return false;
}

// Redirects the shape into a transparent layer that covers just its visible pixels. Bounds of
// {50,50,100,100} on a surface of 120x200 give a layer of 70x100 with offset (50, 50).
bool SdlRenderer::beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) {
    flush();
    Stencil s;
    s.threshold = std::clamp(alphaThreshold, 0.0f, 1.0f);
    s.placement = placement;
    // The pixels it covers: its bounds on the drawing surface, inside the current clip.
    const SDL_Rect wanted = designToPixels(bounds);
    const SDL_Point size = surfaceSize();
    const SDL_Rect surface{0, 0, size.x, size.y};
    if (SDL_IntersectRect(&wanted, &surface, &s.rect) == SDL_FALSE) s.rect = {0, 0, 0, 0};
    if (!_clips.empty()) {
        const SDL_Rect onSurface = s.rect;
        if (SDL_IntersectRect(&onSurface, &_clips.back(), &s.rect) == SDL_FALSE) s.rect = {0, 0, 0, 0};
    }
    SDL_Texture* layer = nullptr;
    if (s.rect.w > 0 && s.rect.h > 0) {
        layer = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, s.rect.w, s.rect.h);
        if (!layer) logError("SdlRenderer: no layer for a shape clip: {}", SDL_GetError());
    }
    if (!layer) {
        // Nothing can show: the shape and the content draw under an empty clip.
        s.rect = {0, 0, 0, 0};
        _stencils.push_back(std::move(s));
        // This empty clip takes the place of the content clip that beginStencilContent would push,
        // so endStencil has one entry to pop on either path.
        pushPixelClip({0, 0, 0, 0});
        return true;
    }
    Target t;
    t.previous = SDL_GetRenderTarget(_sdl);
    t.layer = layer;
    t.offset = {s.rect.x, s.rect.y};
    // The outer clips are in the pixels of the level below and would be misplaced on the layer, so
    // they are set aside. Nothing is lost, as s.rect was already cut by the innermost of them. The
    // clear makes sure the moved-from vector is empty.
    t.clips = std::move(_clips);
    _clips.clear();
    _targets.push_back(std::move(t));
    _stencils.push_back(std::move(s));
    SDL_SetRenderTarget(_sdl, layer);
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    // Cleared to alpha 0, so pixels the shape does not touch fall below the threshold.
    SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 0);
    SDL_RenderClear(_sdl);
    return true;
}

void SdlRenderer::beginStencilContent() {
    // Repeated calls do nothing, because by then the layer has already been taken off _targets.
    if (_stencils.empty() || _stencils.back().content) return;
    flush();
    Stencil& s = _stencils.back();
    s.content = true;
    if (s.rect.w <= 0 || s.rect.h <= 0) return;  // the empty clip stays for the content
    const int w = s.rect.w;
    const int h = s.rect.h;
    std::vector<std::uint8_t> shape;
    // The shape has to be read while its layer is still the target; the layer is destroyed a few
    // lines further down.
    const bool shapeRead = readPixels(nullptr, w, h, shape);
    // Back to the level below.
    Target t = std::move(_targets.back());
    _targets.pop_back();
    SDL_SetRenderTarget(_sdl, t.previous);
    SDL_DestroyTexture(t.layer);
    _clips = std::move(t.clips);
    applyClip();
    s.inside.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // If the shape could not be read, the mask stays at zero and endStencil puts the old pixels
    // back everywhere.
    if (shapeRead) {
        const float cut = s.threshold * 255.0f;
        // A hard cut without soft edges: with threshold 0.5 the limit is 127.5, so alpha 128 is
        // inside and 127 is outside.
        for (std::size_t i = 0; i < s.inside.size(); ++i) s.inside[i] = static_cast<float>(shape[i * 4 + 3]) > cut;
    }
    // Keeps the pixels under the rectangle before the content draws over them. endStencil takes
    // its restored pixels from here.
    if (!readPixels(&s.rect, w, h, s.before)) std::fill(s.inside.begin(), s.inside.end(), 0);
    // Confines the content to the rectangle that was saved, since anything drawn outside it could
    // not be undone by endStencil.
    pushPixelClip(s.rect);
}

void SdlRenderer::endStencil() {
    if (_stencils.empty()) return;
    // Without a content step the shape layer would still be the target. Running it here returns to
    // the level below and pushes the clip that popClip removes.
    if (!_stencils.back().content) beginStencilContent();
    flush();
    Stencil s = std::move(_stencils.back());
    _stencils.pop_back();
    popClip();
    const int w = s.rect.w;
    const int h = s.rect.h;
    if (w <= 0 || h <= 0) return;
    std::vector<std::uint8_t> after;
    if (!readPixels(&s.rect, w, h, after)) return;
    // Outside the shape the pixels from before the content come back.
    for (std::size_t i = 0; i < s.inside.size(); ++i) {
        // Pixel i occupies four bytes from i * 4, so pixel 5 is copied from bytes 20 to 23, alpha
        // included.
        if (!s.inside[i]) std::copy_n(s.before.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, after.begin() + static_cast<std::ptrdiff_t>(i * 4));
    }
    SDL_Texture* composed = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!composed) {
        logError("SdlRenderer: a shape clip's pixels cannot be put back: {}", SDL_GetError());
        return;
    }
    SDL_UpdateTexture(composed, nullptr, after.data(), w * 4);
    // The composed pixels are final values, so they replace what is there; blending would mix them
    // with the content a second time.
    SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_sdl, composed, nullptr, &s.rect);
    SDL_DestroyTexture(composed);
}

// Gives up shape clips that were left open, innermost first, without masking what they drew.
// Callers flush beforehand, because the layers are destroyed here.
void SdlRenderer::dropStencils() {
    while (!_stencils.empty()) {
        Stencil& s = _stencils.back();
        // A visible shape still being drawn owns the top layer and the clips set aside with it. In
        // the other states, content running or nothing visible, the shape clip owns one entry in
        // _clips instead.
        if (!s.content && s.rect.w > 0 && s.rect.h > 0 && !_targets.empty() && _targets.back().layer) {
            Target t = std::move(_targets.back());
            _targets.pop_back();
            SDL_SetRenderTarget(_sdl, t.previous);
            SDL_DestroyTexture(t.layer);
            _clips = std::move(t.clips);
        } else if (!_clips.empty()) {
            _clips.pop_back();
        }
        _stencils.pop_back();
    }
    applyClip();
}

}  // namespace engine
