/*
 * Turns quads and triangle lists into batched OpenGL ES 2 draw calls. The drawing methods append
 * vertices and 16-bit indices to one open batch; startBatch closes it when the program, texture,
 * blend mode or uniform values differ, and flush uploads and draws it. Clips, stencils and render
 * targets alter state that a waiting batch depends on, so their methods flush before changing it.
 * A stack of surfaces, the frame at the bottom and render targets above, holds the projection,
 * clips and stencil depth of each. init must succeed first, with a context current; until then
 * nothing is drawn through GL.
 */
#include "engine/backend/gles2/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backend/QuadGeometry.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"

namespace engine {
namespace {

constexpr int kMaxSide = 16384;
// Indices are 16 bits wide, so a batch can address vertices 0 to 65535 and no more.
constexpr std::size_t kMaxBatchVertices = 65536;
// Each nesting level owns one bit of the stencil buffer, and the buffers made here have 8 bits:
// level 1 uses the value 1, level 8 uses 128.
constexpr int kMaxStencilLevels = 8;

// GLSL wants the version directive ahead of everything else, which is why compileStage puts it
// before the shared declarations.
constexpr std::string_view kVersionLine = "#version 100\n";

// The engine's stock sprite program: vertex colour times texel, vertices in design space.
constexpr std::string_view kStockVertex =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = eng_PMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";
// Texel and vertex colour both arrive premultiplied, so their product is premultiplied as well, as
// the blend factors in setBlend expect.
constexpr std::string_view kStockFragment =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);\n"
    "}\n";
// A stencil's shape: the fragments whose alpha is above the threshold.
constexpr std::string_view kShapeFragment =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "uniform mediump float eng_AlphaThreshold;\n"
    "void main() {\n"
    "    vec4 c = v_fragmentColor * texture2D(eng_Texture0, v_texCoord);\n"
    "    if (c.a <= eng_AlphaThreshold) discard;\n"
    "    gl_FragColor = c;\n"
    "}\n";

// Computes c * a / 255 rounded to the nearest integer; adding 127 does the rounding. For c = 3 and
// a = 128 the product 384 becomes 511 and the result 2, where plain division would give 1.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(c) * a + 127u) / 255u);
}

// RGBA rows with each colour multiplied by its alpha.
std::vector<std::uint8_t> premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> out(rgba.begin(), rgba.end());
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const std::uint8_t a = out[i + 3];
        if (a == 255) continue;
        out[i] = premultiply(out[i], a);
        out[i + 1] = premultiply(out[i + 1], a);
        out[i + 2] = premultiply(out[i + 2], a);
    }
    return out;
}

bool isPowerOfTwo(int n) {
    // A power of two has a single bit set, so clearing its lowest bit leaves zero: 8 & 7 is 0,
    // while 12 & 11 is 8.
    return n > 0 && (n & (n - 1)) == 0;
}

// Column-major 4 x 4 matrices.
using Matrix = std::array<float, 16>;

// Scale and offset only: x maps to sx * x + tx, y to sy * y + ty, and z passes through. The
// offsets sit at indices 12 and 13, where pixelBox reads them directly.
Matrix ortho(float sx, float sy, float tx, float ty) {
    return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
}

// Multiplies p by the affine transform widened to 4 x 4, so a point goes through m first and p
// after it. The element in a given column and row is at col * 4 + row, the layout
// glUniformMatrix4fv takes without transposing.
Matrix times(const Matrix& p, const AffineTransform& m) {
    const Matrix q{m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
    Matrix out{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += p[static_cast<std::size_t>(k * 4 + row)] * q[static_cast<std::size_t>(col * 4 + k)];
            out[static_cast<std::size_t>(col * 4 + row)] = sum;
        }
    }
    return out;
}

bool sameUniform(const ProgramUniform& a, const ProgramUniform& b) {
    return a.kind == b.kind && a.texture == b.texture && a.value == b.value && a.name == b.name;
}

const ProgramUniform* findValue(const std::vector<ProgramUniform>& values, std::string_view name) {
    for (const auto& u : values) {
        if (u.name == name) return &u;
    }
    return nullptr;
}

// The info log of a shader or a program object.
template <typename GetLength, typename GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    // The reported length counts the closing NUL, which the trimming below takes off again
    // together with trailing line breaks.
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(0, length)), '\0');
    if (length > 0) getLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Compiles version line, shared declarations and body as one string, so line numbers in a compile
// error count from the version line and not from the body's first line. Returns 0 with the reason
// in error; otherwise the caller owns the shader and has to delete it.
GLuint compileStage(GLenum kind, std::string_view declarations, std::string_view body, std::string& error) {
    const std::string source = std::string(kVersionLine) + std::string(declarations) + std::string(body);
    GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        error = "no shader object";
        return 0;
    }
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// A linked program with its uniform locations, looked up once after linking. A location of -1
// means the linked code does not use that uniform, and applyUniforms skips it. The struct does not
// delete its GL program by itself: destroyProgram has to be called before it is dropped or
// overwritten.
struct GlesRenderer::Program {
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
    };
    GLuint id = 0;
    GLint projection = -1;
    GLint modelViewProjection = -1;
    GLint time = -1;
    GLint texture0 = -1;
    GLint alphaThreshold = -1;
    // The program's own uniforms (not the engine's), as it declares them.
    std::vector<Uniform> uniforms;
    // It reads eng_MVPMatrix: vertices are node-local.
    bool modelSpace = false;
};

// Makes no GL calls, so it can run before a context exists; init does the GL work. Two offscreen
// sizes above zero make init build a frame buffer of its own to draw into.
GlesRenderer::GlesRenderer(std::function<void()> present, DrawableSize drawableSize, int offscreenWidth,
                           int offscreenHeight)
    : _present(std::move(present)),
      _drawableSize(std::move(drawableSize)),
      _offscreenWidth(offscreenWidth),
      _offscreenHeight(offscreenHeight) {
    // One surface is there from the start because applyClip, pixelBox and others read
    // _surfaces.back() without checking for an empty stack.
    _surfaces.emplace_back();
}

GlesRenderer::~GlesRenderer() {
    releaseAll();
}

std::string GlesRenderer::describe() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " / " + (renderer ? renderer : "?");
}

bool GlesRenderer::init(std::string& error) {
    if (glGetString(GL_VERSION) == nullptr) {
        error = "no OpenGL ES context is current";
        return false;
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    _stock = std::make_unique<Program>();
    _shape = std::make_unique<Program>();
    if (!compile(*_stock, kStockVertex, kStockFragment, error) || !compile(*_shape, kStockVertex, kShapeFragment, error)) {
        return false;
    }
    // One opaque white pixel serves wherever there is no texture: multiplying by it leaves the
    // vertex colour unchanged, so untextured pieces need no program of their own.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = upload(1, 1, white);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    if (_offscreenWidth > 0 && _offscreenHeight > 0) {
        if (_offscreenWidth > _maxTextureSize || _offscreenHeight > _maxTextureSize) {
            error = "the offscreen frame is larger than the largest texture";
            return false;
        }
        // No pixels are passed: this only reserves storage, which beginFrame clears before
        // anything is drawn.
        _offscreenColour = upload(_offscreenWidth, _offscreenHeight, nullptr);
        glGenFramebuffers(1, &_offscreenFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, _offscreenFrame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _offscreenColour, 0);
        glGenRenderbuffers(1, &_offscreenStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _offscreenStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _offscreenWidth, _offscreenHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _offscreenStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the offscreen frame buffer is not complete";
            return false;
        }
        _frameStencilBits = 8;
    } else {
        // GL_STENCIL_BITS reports on the frame buffer that is bound, so the binding has to come
        // before the query.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_STENCIL_BITS, &_frameStencilBits);
    }
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "GL error " + std::to_string(e) + " while starting";
        return false;
    }
    // Set last, since the drawing and texture methods test _ready before they touch GL.
    _ready = true;
    return true;
}

void GlesRenderer::releaseAll() {
    noteTexturesChanged();
    // A second call, such as the destructor's after an explicit release, ends here.
    if (!_ready) return;
    flush();
    for (auto& [id, t] : _textures) {
        if (t.frameBuffer) glDeleteFramebuffers(1, &t.frameBuffer);
        if (t.stencilBuffer) glDeleteRenderbuffers(1, &t.stencilBuffer);
        if (t.name) glDeleteTextures(1, &t.name);
    }
    _textures.clear();
    for (auto& [name, program] : _programs) destroyProgram(*program);
    _programs.clear();
    // Slots hold bare pointers into _programs, so they must go with it.
    _slots.clear();
    if (_stock) destroyProgram(*_stock);
    if (_shape) destroyProgram(*_shape);
    if (_white) glDeleteTextures(1, &_white);
    _white = 0;
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
    _vertexBuffer = _indexBuffer = 0;
    if (_offscreenFrame) glDeleteFramebuffers(1, &_offscreenFrame);
    if (_offscreenStencil) glDeleteRenderbuffers(1, &_offscreenStencil);
    if (_offscreenColour) glDeleteTextures(1, &_offscreenColour);
    _offscreenFrame = _offscreenStencil = _offscreenColour = 0;
    _ready = false;
}

// ---- programs ----

bool GlesRenderer::compile(Program& program, std::string_view vertex, std::string_view fragment,
                           std::string& error) const {
    // Links into a local Program and hands it over only when everything worked, so on failure the
    // caller's program keeps its old contents.
    GLuint vs = compileStage(GL_VERTEX_SHADER, GLProgram::kVertexDeclarations, vertex, error);
    if (vs == 0) return false;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, GLProgram::kFragmentDeclarations, fragment, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Attribute bindings take effect at link time, so they come before glLinkProgram. Using 0, 1
    // and 2 for each program lets flush set up the attributes without asking which program is in
    // use.
    glBindAttribLocation(id, 0, "a_position");
    glBindAttribLocation(id, 1, "a_texCoord");
    glBindAttribLocation(id, 2, "a_color");
    glLinkProgram(id);
    // The linked program keeps its own code. Once detached, the shaders are really freed by the
    // delete, whether linking worked or not.
    glDetachShader(id, vs);
    glDetachShader(id, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + infoLog(id, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(id);
        return false;
    }
    Program p;
    p.id = id;
    p.projection = glGetUniformLocation(id, "eng_PMatrix");
    p.modelViewProjection = glGetUniformLocation(id, "eng_MVPMatrix");
    p.time = glGetUniformLocation(id, "eng_Time");
    p.texture0 = glGetUniformLocation(id, "eng_Texture0");
    p.alphaThreshold = glGetUniformLocation(id, "eng_AlphaThreshold");
    // A uniform that is declared but not used has no location, so only a program that really reads
    // eng_MVPMatrix switches its vertices to node-local.
    p.modelSpace = p.modelViewProjection >= 0;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    char buffer[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string uniform(buffer, static_cast<std::size_t>(std::max(0, length)));
        // GL reports an array as name[0]; cutting at the bracket turns weights[0] into weights,
        // the form in which applyUniforms looks for a value.
        if (const auto bracket = uniform.find('['); bracket != std::string::npos) uniform.resize(bracket);
        if (uniform.rfind("eng_", 0) == 0 || uniform.rfind("gl_", 0) == 0) continue;
        p.uniforms.push_back({uniform, glGetUniformLocation(id, uniform.c_str()), type});
    }
    program = std::move(p);
    return true;
}

void GlesRenderer::destroyProgram(Program& program) const {
    if (program.id) glDeleteProgram(program.id);
    program.id = 0;
}

bool GlesRenderer::prepareProgram(std::string_view name, std::string_view vertexSource,
                                  std::string_view fragmentSource) {
    // Before init there may be no context to compile in. True is returned anyway, and programFor
    // compiles the program from the cache at its first use.
    if (!_ready) return true;
    Program compiled;
    std::string error;
    // Compiling comes before the flush and the swap: source that fails leaves the earlier program
    // of that name in use and the waiting batch untouched.
    if (!compile(compiled, vertexSource, fragmentSource, error)) {
        logError("GlesRenderer: program '{}' does not compile: {}", name, error);
        return false;
    }
    // The waiting batch may point at the program about to be replaced, and its pieces belong to
    // the old one.
    flush();
    auto& slot = _programs[std::string(name)];
    if (slot) {
        // Batches and ids keep pointing at the same object.
        destroyProgram(*slot);
        *slot = std::move(compiled);
    } else {
        slot = std::make_unique<Program>(std::move(compiled));
    }
    // Forgets an earlier failure and makes the ids look their names up again; otherwise a slot
    // settled on the stock program would stay that way.
    std::erase(_failedPrograms, std::string(name));
    for (auto& s : _slots) s.resolved = false;
    return true;
}

bool GlesRenderer::programReady(std::string_view name) const {
    auto it = _programs.find(std::string(name));
    return it != _programs.end() && it->second && it->second->id != 0;
}

bool GlesRenderer::programReadsTime(ProgramId id) const {
    if (id == kStandardProgram) return false;
    // One not compiled yet is compiled by the frame that first draws it; that frame is drawn anyway.
    auto it = _programs.find(std::string(programName(id)));
    return it != _programs.end() && it->second && it->second->time >= 0;
}

// Resolves an id to its compiled program, or null for the stock program. The answer, null
// included, is kept in the slot, so the lookups and a possible compilation are not repeated until
// prepareProgram or releaseAll resets the slots. The pointer outlives growth of _programs, since
// the map owns the objects through unique_ptr.
GlesRenderer::Program* GlesRenderer::programFor(ProgramId id) {
    if (id == kStandardProgram) return nullptr;
    if (id >= _slots.size()) {
        if (programName(id).empty()) return nullptr;  // never registered: the stock program
        _slots.resize(id + 1);
    }
    ProgramSlot& slot = _slots[id];
    if (slot.resolved) return slot.program;
    slot.resolved = true;
    const std::string name(programName(id));
    if (auto it = _programs.find(name); it != _programs.end()) {
        slot.program = it->second.get();
        return slot.program;
    }
    // prepareProgram unsettles all slots but clears only its own name from the failures, so other
    // failed programs end here without another compilation and log line.
    if (std::find(_failedPrograms.begin(), _failedPrograms.end(), name) != _failedPrograms.end()) {
        slot.program = nullptr;
        return nullptr;
    }
    // Added to the cache before this renderer was there: compiled at its first use.
    auto source = CustomGLProgramCache::getInstance().getGLProgram(name);
    Program compiled;
    std::string error;
    if (!source) {
        error = "the program cache has no such program";
    } else if (compile(compiled, source->getVertexSource(), source->getFragmentSource(), error)) {
        auto& kept = _programs[name];
        kept = std::make_unique<Program>(std::move(compiled));
        slot.program = kept.get();
        return slot.program;
    }
    logError("GlesRenderer: program '{}' does not compile ({}); drawn with the stock program", name, error);
    _failedPrograms.push_back(name);
    slot.program = nullptr;
    return nullptr;
}

GlesRenderer::Program& GlesRenderer::activeProgram(ProgramId id) {
    // While a stencil's shape is drawn, the shape program replaces whatever the piece asks for, as
    // only the alpha test matters then. The surface's own depth is checked too, because _stencils
    // is shared by all surfaces and its last entry may belong to one further down.
    if (!_stencils.empty() && surface().stencilDepth > 0 && !_stencils.back().content) return *_shape;
    Program* p = programFor(id);
    return p ? *p : *_stock;
}

// ---- textures ----

GlesRenderer::Name GlesRenderer::upload(int width, int height, const std::uint8_t* rgba) {
    // Makes an RGBA texture and leaves it bound. A null rgba reserves storage with undefined
    // content. Binding here does not disturb a waiting batch, because applyUniforms binds the
    // batch's texture again at flush.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter wants mipmaps, and without them the texture would count as
    // incomplete and sample as black. Sides that are not powers of two need the clamping as well.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

TextureId GlesRenderer::add(Texture t) {
    TextureId id = _next++;
    // When the counter comes round to kNoTexture it moves on to 1, as that value means "no
    // texture" to the drawing methods.
    if (_next == kNoTexture) _next = 1;
    _textures[id] = t;
    return id;
}

GlesRenderer::Texture* GlesRenderer::find(TextureId id) {
    auto it = _textures.find(id);
    return it == _textures.end() ? nullptr : &it->second;
}

void GlesRenderer::applySampling(const Texture& t) const {
    if (!t.name) return;
    glBindTexture(GL_TEXTURE_2D, t.name);
    const GLint filter = t.linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 repeats only textures whose sides are powers of two; the
    // programs that scroll a picture wrap their coordinates themselves.
    const bool repeat = t.repeat && isPowerOfTwo(t.width) && isPowerOfTwo(t.height);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlesRenderer::setTextureSampling(TextureId id, bool linear, bool repeat) {
    Texture* t = find(id);
    if (!t || !_ready) return;
    // Sampling belongs to the texture object, so quads already waiting would otherwise be drawn
    // with the new setting.
    flush();
    t->linear = linear;
    t->repeat = repeat;
    applySampling(*t);
}

TextureInfo GlesRenderer::loadTexture(const std::string& path) {
    noteTexturesChanged();
    RgbaImage image;
    std::string error;
    Texture t;
    if (!_ready) {
        t.found = false;
        return {add(t), 0, 0, false};
    }
    if (!decodeImageFile(path, image, error)) {
        logInfo("GlesRenderer: image '{}' not loaded ({}); drawn as a placeholder", path, error);
        // A failed load still gets an id, marked as not found, so that drawQuad can show a
        // placeholder; an unknown id would draw nothing.
        t.found = false;
        return {add(t), 0, 0, false};
    }
    if (image.width <= 0 || image.height <= 0 || image.width > std::min(kMaxSide, _maxTextureSize) ||
        image.height > std::min(kMaxSide, _maxTextureSize)) {
        logError("GlesRenderer: image '{}' ({}x{}) cannot be a texture here", path, image.width, image.height);
        t.found = false;
        return {add(t), 0, 0, false};
    }
    // Premultiplied texels suit the blend modes, and under linear filtering they keep the hidden
    // colour of transparent pixels from bleeding into the edges.
    const auto pixels = premultiplied(image.pixels);
    t.name = upload(image.width, image.height, pixels.data());
    t.width = image.width;
    t.height = image.height;
    return {add(t), t.width, t.height, true};
}

TextureInfo GlesRenderer::createTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    noteTexturesChanged();
    if (!_ready) return {};
    // The side checks come first, so both sides are positive and bounded by the time the bytes are
    // counted. A 4 x 2 image needs 32 bytes; extra bytes are ignored. Unlike loadTexture, a
    // refusal here makes no entry.
    if (width <= 0 || height <= 0 || width > std::min(kMaxSide, _maxTextureSize) ||
        height > std::min(kMaxSide, _maxTextureSize) ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        logError("GlesRenderer::createTexture: {}x{} with {} bytes is not a valid image", width, height, rgba.size());
        return {};
    }
    const auto pixels =
        premultiplied(rgba.first(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u));
    Texture t;
    t.name = upload(width, height, pixels.data());
    t.width = width;
    t.height = height;
    return {add(t), width, height, true};
}

void GlesRenderer::releaseTexture(TextureId id) {
    noteTexturesChanged();
    auto it = _textures.find(id);
    if (it == _textures.end()) return;
    Texture& t = it->second;
    // Quads waiting to be drawn may use it, as the node's texture or a program's.
    bool used = _batch.open && _batch.texture == t.name;
    // The batch stores its main texture by GL name but the textures of uniforms by id, hence two
    // different comparisons.
    for (const auto& u : _batch.uniforms) used = used || (u.kind == ProgramUniform::Kind::Texture && u.texture == id);
    if (used) flush();
    if (t.frameBuffer) glDeleteFramebuffers(1, &t.frameBuffer);
    if (t.stencilBuffer) glDeleteRenderbuffers(1, &t.stencilBuffer);
    if (t.name) glDeleteTextures(1, &t.name);
    _textures.erase(it);
}

TextureInfo GlesRenderer::createRenderTarget(int width, int height) {
    noteTexturesChanged();
    if (!_ready) return {};
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || width > _maxTextureSize ||
        height > _maxTextureSize) {
        return {};
    }
    // Binding the new frame buffer below displaces the current surface's, so waiting quads go out
    // first; bindSurface puts the surface back afterwards.
    flush();
    Texture t;
    t.name = upload(width, height, nullptr);
    t.width = width;
    t.height = height;
    glGenFramebuffers(1, &t.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.name, 0);
    glGenRenderbuffers(1, &t.stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.stencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without a stencil buffer shape clips in it fall back to their boxes.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &t.stencilBuffer);
        t.stencilBuffer = 0;
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Fresh storage holds undefined pixels. glClear obeys the scissor, so that is switched off
        // first.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | (t.stencilBuffer ? GL_STENCIL_BUFFER_BIT : 0));
    }
    bindSurface();
    if (!complete) {
        logWarning("GlesRenderer: render targets are not available; a plain texture stands in");
        // The stencil buffer is already gone here, since the first completeness check must have
        // failed too.
        glDeleteFramebuffers(1, &t.frameBuffer);
        glDeleteTextures(1, &t.name);
        return Renderer::createRenderTarget(width, height);
    }
    return {add(t), width, height, true};
}

// ---- frames and surfaces ----

void GlesRenderer::bindSurface() {
    // Makes GL match the top surface: frame buffer, viewport, scissor and stencil state. It is
    // needed whenever the top of the stack changes or another frame buffer was bound in between.
    // Callers flush first, because waiting quads belong to the state being replaced.
    Surface& s = surface();
    glBindFramebuffer(GL_FRAMEBUFFER, s.frameBuffer);
    glViewport(0, 0, std::max(1, s.width), std::max(1, s.height));
    applyClip();
    applyStencilState();
}

void GlesRenderer::beginFrame(const FrameInfo& info) {
    if (!_ready) return;
    flush();
    _info = info;
    _stats = {};
    _stencils.clear();
    _surfaces.clear();
    Surface frame;
    frame.frameBuffer = _offscreenFrame;
    if (_offscreenFrame) {
        frame.width = _offscreenWidth;
        frame.height = _offscreenHeight;
    } else {
        if (_drawableSize) _drawableSize(frame.width, frame.height);
        if (frame.width <= 0 || frame.height <= 0) {
            frame.width = static_cast<int>(info.frameSize.width);
            frame.height = static_cast<int>(info.frameSize.height);
        }
    }
    frame.hasStencil = _frameStencilBits > 0;
    // Design space to clip space as the director fits it into the frame (y up).
    const float fw = info.frameSize.width > 0 ? info.frameSize.width : 1.0f;
    const float fh = info.frameSize.height > 0 ? info.frameSize.height : 1.0f;
    // A design point x lands at 2 * (x * scaleX + origin.x) / fw - 1. With a frame 1280 wide,
    // scale 2 and origin 0, x = 0 gives -1 and x = 640 gives 1, the right edge.
    frame.projection = ortho(2.0f * info.scaleX / fw, 2.0f * info.scaleY / fh, 2.0f * info.viewport.origin.x / fw - 1.0f,
                             2.0f * info.viewport.origin.y / fh - 1.0f);
    _surfaces.push_back(std::move(frame));
    bindSurface();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const Color4B clear = Color4F(info.clearColor).toColor4B();
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, 1.0f);
    glClearStencil(0);
    glStencilMask(0xFF);
    // bindSurface has switched the stencil test off and opened the colour mask, as _stencils is
    // empty, and the new surface has no clips to set a scissor, so the clear reaches the whole
    // frame.
    glClear(GL_COLOR_BUFFER_BIT | (_frameStencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0));
}

void GlesRenderer::endFrame() {
    if (!_ready) return;
    // Closes what the frame left open. Render targets go first, because endStencil acts on the top
    // surface and the frame's own stencils can be reached only once the targets above it are gone.
    flush();
    while (_surfaces.size() > 1) endRenderTarget();
    while (!_stencils.empty()) endStencil();
    surface().clips.clear();
    applyClip();
    if (_captureNext) {
        // The frame is read before _present is called, since after a buffer swap the back buffer's
        // content is no longer defined.
        _captureNext = false;
        capture();
    }
    if (const GLenum e = glGetError(); e != GL_NO_ERROR && !_errorLogged) {
        _errorLogged = true;
        logError("GlesRenderer: GL error {} in a frame (logged once)", e);
    }
    if (_present) _present();
    _lastStats = _stats;
}

void GlesRenderer::capture() {
    const Surface& frame = _surfaces.front();
    const int w = frame.width;
    const int h = frame.height;
    if (w <= 0 || h <= 0) return;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) {
        logError("GlesRenderer: reading the frame back failed");
        _captureWidth = _captureHeight = 0;
        return;
    }
    // GL's rows run from the bottom; the frame is opaque.
    _capture.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(w) * 4u;
    for (int y = 0; y < h; ++y) {
        // Row h - 1 - y of the read goes to row y: with h = 3, the first output row is GL's row 2.
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * stride), stride,
                    _capture.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
    }
    for (std::size_t i = 3; i < _capture.size(); i += 4) _capture[i] = 255;
    _captureWidth = w;
    _captureHeight = h;
}

void GlesRenderer::beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) {
    noteTexturesChanged();
    if (!_ready) {
        Renderer::beginRenderTarget(target, designArea, clear, doClear);
        return;
    }
    // applyUniforms takes the projection from the top of the stack at flush time, so waiting quads
    // must be drawn before the new surface is pushed.
    flush();
    Renderer::beginRenderTarget(target, designArea, clear, doClear);
    Surface s;
    const Texture* t = find(target);
    if (!t || !t->frameBuffer || designArea.size.width <= 0 || designArea.size.height <= 0) {
        // A target that cannot be drawn into still gets a surface, so that the matching
        // endRenderTarget has something to pop. The discard mark makes drawQuad, drawTriangles and
        // beginStencil turn back without reaching GL.
        s.discard = true;
        s.frameBuffer = surface().frameBuffer;
        s.width = surface().width;
        s.height = surface().height;
        _surfaces.push_back(std::move(s));
        return;
    }
    s.frameBuffer = t->frameBuffer;
    s.width = t->width;
    s.height = t->height;
    s.flipY = true;
    s.hasStencil = t->stencilBuffer != 0;
    // The area's top row is the texture's first row.
    const Rect& a = designArea;
    // Scaling y by a negative factor turns the picture over. For an area from y = 50 with height
    // 100, the top at y = 150 gives -3 + 1 + 1 = -1, the texture's first row, and y = 50 gives -1
    // + 1 + 1 = 1.
    s.projection = ortho(2.0f / a.size.width, -2.0f / a.size.height, -2.0f * a.origin.x / a.size.width - 1.0f,
                         1.0f + 2.0f * a.origin.y / a.size.height);
    _surfaces.push_back(std::move(s));
    bindSurface();
    if (doClear) {
        // Targets hold premultiplied colours, so the clear colour is multiplied by its alpha: red
        // 255 at alpha 128 is stored as about 0.5, 0, 0, 0.5.
        const float alpha = clear.a / 255.0f;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clear.r / 255.0f * alpha, clear.g / 255.0f * alpha, clear.b / 255.0f * alpha, alpha);
        glClearStencil(0);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | (surface().hasStencil ? GL_STENCIL_BUFFER_BIT : 0));
        applyClip();
        applyStencilState();
    }
}

void GlesRenderer::endRenderTarget() {
    flush();
    Renderer::endRenderTarget();
    if (!_ready || _surfaces.size() <= 1) return;
    // Stencils the target left open end with it.
    for (int open = surface().stencilDepth; open > 0 && !_stencils.empty(); --open) _stencils.pop_back();
    // The target's clips go with its surface, so only the shared stencil stack needed trimming.
    _surfaces.pop_back();
    bindSurface();
}

// ---- clips ----

std::array<int, 4> GlesRenderer::pixelBox(const Rect& r) const {
    // Projects the four corners to clip space and then to pixels, and takes the smallest box
    // around them. Using minima and maxima also copes with targets whose projection flips y. On a
    // surface 800 wide, clip x = 0 is pixel 400.
    const Surface& s = _surfaces.back();
    const Matrix& p = s.projection;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const Vec2 corners[4] = {{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()}, {r.getMaxX(), r.getMaxY()},
                             {r.getMinX(), r.getMaxY()}};
    for (const Vec2& c : corners) {
        const float cx = p[0] * c.x + p[4] * c.y + p[12];
        const float cy = p[1] * c.x + p[5] * c.y + p[13];
        const float px = (cx + 1.0f) * 0.5f * static_cast<float>(s.width);
        const float py = (cy + 1.0f) * 0.5f * static_cast<float>(s.height);
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    // Edges on a pixel boundary stay there despite the projection's rounding.
    constexpr float kSlack = 1e-3f;
    // The box grows outward to whole pixels, apart from the slack: edges computed as 9.9998 and
    // 20.0002 give 10 and 20, not 9 and 21, while 9.5 still goes down to 9.
    const int ix0 = static_cast<int>(std::floor(x0 + kSlack));
    const int iy0 = static_cast<int>(std::floor(y0 + kSlack));
    const int ix1 = static_cast<int>(std::ceil(x1 - kSlack));
    const int iy1 = static_cast<int>(std::ceil(y1 - kSlack));
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void GlesRenderer::applyClip() {
    const Surface& s = _surfaces.back();
    if (s.clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Only the top box counts, since pushClip has already cut it to the ones below.
    const auto& b = s.clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(b[0], b[1], std::max(0, b[2]), std::max(0, b[3]));
}

void GlesRenderer::pushClip(const Rect& designRect) {
    if (!_ready) return;
    flush();
    auto box = pixelBox(designRect);
    auto& clips = surface().clips;
    // Keeps each box inside the one below it. With x from 0 to 100 open and 80 to 130 pushed, 80
    // to 100 remains. Boxes that do not meet give size 0, and the scissor then lets nothing
    // through.
    if (!clips.empty()) {
        const auto& o = clips.back();
        const int x0 = std::max(box[0], o[0]);
        const int y0 = std::max(box[1], o[1]);
        const int x1 = std::min(box[0] + box[2], o[0] + o[2]);
        const int y1 = std::min(box[1] + box[3], o[1] + o[3]);
        box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips.push_back(box);
    applyClip();
}

void GlesRenderer::popClip() {
    auto& clips = surface().clips;
    if (!_ready || clips.empty()) return;
    flush();
    clips.pop_back();
    applyClip();
}

// ---- shape clips ----

void GlesRenderer::applyStencilState() {
    // Sets the stencil test and colour mask from the top surface and the innermost stencil, for
    // one of three cases: no stencil, a shape being written, or content being tested. It has to
    // run after a change of _stencils or stencilDepth, with the batch already flushed.
    const Surface& s = _surfaces.back();
    if (s.stencilDepth <= 0 || _stencils.empty()) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const GLuint level = 1u << (s.stencilDepth - 1);
    if (!_stencils.back().content) {
        // The shape: its level's bit where the stencil's alpha passes; nothing shows.
        glStencilMask(level);
        // GL_ALWAYS ignores the outer shapes while this one is written, because the content test
        // checks their bits together with this one. Fragments that the shape program discards do
        // not reach the stencil update.
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(level), level);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        // The content: where every level's bit is set.
        const GLuint all = (level << 1) - 1u;
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(all), all);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

bool GlesRenderer::beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) {
    if (!_ready) return false;
    Surface& s = surface();
    // False means that no stencil was opened. The caller must then not call endStencil for it, as
    // that would close an outer one.
    if (s.discard || !s.hasStencil || s.stencilDepth >= kMaxStencilLevels) return false;
    flush();
    // The bounds become an ordinary clip that confines both the clear and the drawing, and
    // endStencil pops it again. Clips pushed later on this surface have to be popped before then.
    pushClip(bounds);
    Stencil st;
    st.placement = placement;
    // The shape shader drops alpha equal to the threshold, so 0 removes only fully transparent
    // fragments and 1 removes them all.
    st.threshold = std::clamp(alphaThreshold, 0.0f, 1.0f);
    _stencils.push_back(st);
    ++s.stencilDepth;
    // This level's bit starts clear inside the bounds (the scissor holds the clear).
    const GLuint level = 1u << (s.stencilDepth - 1);
    // Limiting the mask to this level's bit keeps the clear from erasing the outer shapes' bits.
    glStencilMask(level);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    applyStencilState();
    return true;
}

void GlesRenderer::beginStencilContent() {
    if (_stencils.empty() || surface().stencilDepth <= 0 || _stencils.back().content) return;
    // The shape's last quads must reach the stencil buffer before the state turns to testing.
    flush();
    _stencils.back().content = true;
    applyStencilState();
}

void GlesRenderer::endStencil() {
    if (_stencils.empty() || surface().stencilDepth <= 0) return;
    flush();
    // Entry and depth drop together once the batch has gone out. The level's bit stays in the
    // buffer; beginStencil clears it within the new bounds before the level is used again.
    _stencils.pop_back();
    --surface().stencilDepth;
    popClip();
    applyStencilState();
}

AffineTransform GlesRenderer::placed(const AffineTransform& transform) const {
    // Only the shape of a stencil is combined with its placement; content and ordinary drawing
    // pass through unchanged.
    if (_stencils.empty() || _surfaces.back().stencilDepth <= 0 || _stencils.back().content) return transform;
    return _stencils.back().placement * transform;
}

// ---- drawing ----

void GlesRenderer::setBatching(bool enabled) {
    flush();
    _batching = enabled;
}

bool GlesRenderer::sameUniforms(const std::vector<ProgramUniform>* uniforms) const {
    // A null list matches only a batch without uniforms. Lists are compared by position, so equal
    // values in another order count as different and merely cost an extra draw call.
    if (!uniforms) return _batch.uniforms.empty();
    if (uniforms->size() != _batch.uniforms.size()) return false;
    for (std::size_t i = 0; i < uniforms->size(); ++i) {
        if (!sameUniform((*uniforms)[i], _batch.uniforms[i])) return false;
    }
    return true;
}

void GlesRenderer::startBatch(Program& program, Name texture, BlendMode blend,
                              const std::vector<ProgramUniform>* uniforms, std::size_t vertices) {
    // Closes the open batch if the new piece cannot join it. The vertex total includes the piece:
    // with 65534 vertices waiting, a quad would make 65538 and forces a flush, which keeps its
    // indices within 16 bits.
    if (_batch.open && (&program != _batch.program || texture != _batch.texture || blend != _batch.blend ||
                        _vertices.size() + vertices > kMaxBatchVertices || !sameUniforms(uniforms))) {
        flush();
    }
    if (_batch.open) return;
    _batch.program = &program;
    _batch.texture = texture;
    _batch.blend = blend;
    if (uniforms) {
        // Copied, so the caller's list may change before the batch is drawn.
        _batch.uniforms = *uniforms;
    } else {
        _batch.uniforms.clear();
    }
    // Reset for the new batch; the drawing methods set it together with the model after startBatch
    // returns.
    _batch.modelSpace = false;
    _batch.open = true;
}

void GlesRenderer::endPiece() {
    // A program on node-local vertices has one model per batch.
    if (!_batching || (_batch.open && _batch.modelSpace)) flush();
}

void GlesRenderer::drawQuad(const QuadCommand& q) {
    if (!_ready || surface().discard) return;
    if (q.rect.size.width == 0 || q.rect.size.height == 0) return;
    const Texture* tex = nullptr;
    if (q.texture != kNoTexture) {
        tex = find(q.texture);
        if (!tex) return;
    }
    Color4B color = q.color;
    Name texture = _white;
    int tw = 1;
    int th = 1;
    if (tex && tex->found && tex->name) {
        texture = tex->name;
        tw = tex->width;
        th = tex->height;
    } else if (tex) {
        // A missing image: a grey-violet box of the image's size.
        color = {multiplyChannel(color.r, 150), multiplyChannel(color.g, 110), multiplyChannel(color.b, 170),
                 multiplyChannel(color.a, 200)};
    }
    Program& program = activeProgram(q.program);
    // Uniforms meant for the piece's own program are of no use to the shape program, and leaving
    // them out lets more shape pieces share a batch.
    const bool shapePhase = &program == _shape.get();
    const QuadCorners corners = quadCorners(q, tw, th);
    const AffineTransform toWorld = placed(q.transform);
    startBatch(program, texture, q.blend, shapePhase ? nullptr : q.uniforms, 4);
    if (program.modelSpace) {
        _batch.modelSpace = true;
        _batch.model = toWorld;
    }
    // Read only after startBatch, which may flush and so start the vertex list again from 0.
    const auto base = static_cast<std::uint16_t>(_vertices.size());
    const std::uint8_t r = premultiply(color.r, color.a);
    const std::uint8_t g = premultiply(color.g, color.a);
    const std::uint8_t b = premultiply(color.b, color.a);
    for (std::size_t i = 0; i < 4; ++i) {
        // Transforming on the CPU lets quads with different transforms share a draw call. A
        // program that reads eng_MVPMatrix gets the plain corners instead, and the transform as
        // part of that matrix.
        const Vec2 p = program.modelSpace ? corners.position[i] : toWorld.apply(corners.position[i]);
        _vertices.push_back({p.x, p.y, corners.texCoord[i].x, corners.texCoord[i].y, r, g, b, color.a});
    }
    // The two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are
    // 8, 9, 10 and 8, 10, 11.
    for (std::uint16_t k : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<std::uint16_t>(base + k));
    ++_stats.quads;
    endPiece();
}

void GlesRenderer::drawTriangles(const TrianglesCommand& t) {
    Renderer::drawTriangles(t);
    if (!_ready || surface().discard) return;
    // A mesh above the batch limit could not be addressed with 16-bit indices even in a batch of
    // its own, so it is dropped.
    if (t.vertices.empty() || t.indices.size() < 3 || t.vertices.size() > kMaxBatchVertices) return;
    Name texture = _white;
    if (t.texture != kNoTexture) {
        const Texture* tex = find(t.texture);
        if (!tex) return;
        if (tex->found && tex->name) texture = tex->name;
    }
    // A broken mesh draws nothing.
    for (auto i : t.indices) {
        // Checked before startBatch, so a bad index leaves nothing half queued.
        if (i >= t.vertices.size()) return;
    }
    Program& program = activeProgram(t.program);
    const bool shapePhase = &program == _shape.get();
    const AffineTransform toWorld = placed(t.transform);
    startBatch(program, texture, t.blend, shapePhase ? nullptr : t.uniforms, t.vertices.size());
    if (program.modelSpace) {
        _batch.modelSpace = true;
        _batch.model = toWorld;
    }
    const auto base = static_cast<std::uint16_t>(_vertices.size());
    for (const auto& tv : t.vertices) {
        const Vec2 p = program.modelSpace ? tv.position : toWorld.apply(tv.position);
        const Color4B c = tv.color;
        _vertices.push_back({p.x, p.y, tv.texCoord.x, tv.texCoord.y, premultiply(c.r, c.a), premultiply(c.g, c.a),
                             premultiply(c.b, c.a), c.a});
    }
    // Integer division cuts off an incomplete last triangle: 7 indices become 6. A leftover index
    // would shift the triangles of the next piece in the batch.
    const std::size_t whole = t.indices.size() / 3 * 3;
    for (std::size_t k = 0; k < whole; ++k) _indices.push_back(static_cast<std::uint16_t>(base + t.indices[k]));
    ++_stats.triangleLists;
    endPiece();
}

void GlesRenderer::setBlend(BlendMode blend) {
    // Premultiplied colours: "normal" is one, one minus source alpha. The
    // light modes leave the destination's alpha as it is.
    switch (blend) {
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            return;
        // Gives destination * (source + 1 - source alpha). A fully transparent source leaves the
        // destination as it was, and so does white at half alpha: 0.5 + 1 - 0.5 = 1.
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            return;
        // Weights the source by the alpha already in the destination, so nothing is added where
        // that is 0.
        case BlendMode::AdditiveByDestinationAlpha:
            glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            return;
        case BlendMode::Normal:
            break;
    }
    // The same factors serve colour and alpha, so drawing into a transparent target builds up
    // alpha there: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesRenderer::applyUniforms(Program& p) {
    const Surface& s = _surfaces.back();
    if (p.projection >= 0) glUniformMatrix4fv(p.projection, 1, GL_FALSE, s.projection.data());
    if (p.modelViewProjection >= 0) {
        // Node-local vertices still need the model, so it joins the projection here; other
        // vertices are already in design space.
        const Matrix mvp = _batch.modelSpace ? times(s.projection, _batch.model) : s.projection;
        glUniformMatrix4fv(p.modelViewProjection, 1, GL_FALSE, mvp.data());
    }
    if (p.time >= 0) {
        const float t = _info.time;
        // The same clock at several speeds: at time 2 the program sees 0.2, 2, 4 and 8.
        glUniform4f(p.time, t / 10.0f, t, t * 2.0f, t * 4.0f);
    }
    if (p.alphaThreshold >= 0) glUniform1f(p.alphaThreshold, _stencils.empty() ? 0.0f : _stencils.back().threshold);
    if (p.texture0 >= 0) glUniform1i(p.texture0, 0);
    // Unit 0 is kept for the batch's own texture, so further samplers are numbered from 1 in the
    // order GL lists the uniforms.
    GLint unit = 1;
    for (const auto& u : p.uniforms) {
        const ProgramUniform* v = findValue(_batch.uniforms, u.name);
        // A uniform without a value in the batch keeps what the program object last held, as GL
        // stores uniforms per program.
        if (!v || u.location < 0) continue;
        const float* f = v->value.data();
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, f[0]);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(u.location, 1, f);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(u.location, 1, f);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(u.location, 1, f);
                break;
            case GL_INT:
            case GL_BOOL:
                // Values are stored as floats, so they are rounded: 1.9999 becomes 2 rather than
                // being cut to 1.
                glUniform1i(u.location, static_cast<GLint>(std::lround(f[0])));
                break;
            case GL_SAMPLER_2D: {
                const Texture* t = v->kind == ProgramUniform::Kind::Texture ? find(v->texture) : nullptr;
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                // A missing or released texture falls back to the white pixel, so the sampler
                // still reads a complete texture.
                glBindTexture(GL_TEXTURE_2D, t && t->name ? t->name : _white);
                glUniform1i(u.location, unit);
                ++unit;
                break;
            }
            default:
                break;
        }
    }
    // Back to unit 0 for the batch's texture, and because upload and applySampling bind to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _batch.texture);
}

void GlesRenderer::flush() {
    // Even with nothing to draw the batch is reset, so stray vertices cannot end up in the next
    // one.
    if (!_batch.open || _indices.empty() || !_ready) {
        _vertices.clear();
        _indices.clear();
        _batch.open = false;
        return;
    }
    Program& p = *_batch.program;
    glUseProgram(p.id);
    applyUniforms(p);
    setBlend(_batch.blend);
    // glVertexAttribPointer records the buffer bound at that moment, so the binding has to come
    // before the pointers below.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint16_t)),
                 _indices.data(), GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    // With an index buffer bound, the null pointer is an offset of 0 into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++_stats.geometryCalls;
    _stats.vertices += static_cast<std::uint32_t>(_vertices.size());
    // Clearing keeps the vectors' memory for the next batch, and closing the batch makes
    // startBatch take over new settings.
    _vertices.clear();
    _indices.clear();
    _batch.open = false;
}

}  // namespace engine
