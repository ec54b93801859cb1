// Every program of the client's catalogue drawn through OpenGL ES 2 (an EGL
// context without a window, Mesa's software rasteriser here) on a test
// picture, read back, and compared pixel for pixel with the same picture
// worked out on the CPU from what the program's name and uniforms say (for
// the programs whose stages are fixed to the pixel, from those rules), with
// a tolerance for the GPU's filtering. Each case also checks what its name
// promises in plain terms (grey has equal channels, the hue moves by the
// angle, a blur spreads an edge, the outline adds a ring...). Skips where no
// ES 2 context can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/render/GLProgram.h"
#include "gamecore/customshader/shader_helper.h"
#include "tests/desktop/OffscreenFrame.h"
#include "tests/support/Display.h"

namespace {

using namespace engine;

// ---- colours on the CPU, as the programs see them (0..1, premultiplied) ----

struct C4 {
    // The zero defaults make C4{} a fully clear colour. The filter cases below start their sums
    // from it, and cases return it where a program draws nothing.
    float r = 0, g = 0, b = 0, a = 0;
};
// None of these operators clamp, so a sum may pass 1 or fall below 0 on the way. The limit is
// applied at the end, in overBackground() or in the cases that clamp for themselves.
C4 operator+(C4 x, C4 y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
C4 operator-(C4 x, C4 y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
C4 operator*(C4 x, C4 y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Alpha is scaled with the colour. On a premultiplied colour this is a plain fade: k = 0.5 makes
// it half as opaque without darkening its hue.
C4 operator*(C4 x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
C4 clamp01(C4 c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}
// Taking floor away, not truncating, keeps the result in 0..1 for negative input too: -0.25 gives
// 0.75. Hues that turn below zero rely on this.
float fract(float v) {
    return v - std::floor(v);
}
// The edges a and b must differ, or the division breaks down. Between them the curve is S-shaped:
// smoothstep(4, 12, 8) has t = 0.5 and gives 0.5, and beyond either edge it stays at 0 or 1.
float smoothstep(float a, float b, float x) {
    const float t = clamp01((x - a) / (b - a));
    return t * t * (3.0f - 2.0f * t);
}
// The weights add up to 1, so white gives 1. On a premultiplied colour the result already carries
// the alpha, and callers must not multiply by it again.
float luminance(C4 c) {
    return c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
}

// A picture as a texture holds it: straight bytes in, premultiplied on upload.
class Picture {
public:
    // Calls texel row by row from the top, left to right, and stores two copies: the straight
    // bytes for the GPU texture and premultiplied floats for the CPU sums. Both vectors therefore
    // share the index j * w + i.
    Picture(int w, int h, const std::function<Color4B(int, int)>& texel) : _w(w), _h(h) {
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const Color4B c = texel(i, j);
                _bytes.insert(_bytes.end(), {c.r, c.g, c.b, c.a});
                auto pm = [&](std::uint8_t v) {
                    // Rounded to a whole byte before it becomes a float, so the CPU copy has the
                    // same steps as an 8-bit texture. A channel of 255 at alpha 128 gives (32640 +
                    // 127) / 255 = 128, that is 0.502.
                    return static_cast<float>((static_cast<unsigned>(v) * c.a + 127u) / 255u) / 255.0f;
                };
                _texels.push_back({pm(c.r), pm(c.g), pm(c.b), c.a / 255.0f});
            }
        }
    }
    // The file's pixels go through the same constructor as the drawn pictures, so they are
    // premultiplied by the same rule. A failed read is recorded with the path but doesn't stop the
    // test here.
    static Picture fromFile(const std::string& path) {
        RgbaImage img;
        EXPECT_TRUE(readImageFile(path, img)) << path;
        return Picture(img.width, img.height, [&](int i, int j) {
            return Color4B(img.channel(i, j, 0), img.channel(i, j, 1), img.channel(i, j, 2), img.channel(i, j, 3));
        });
    }
    int width() const { return _w; }
    int height() const { return _h; }
    // Sampled linearly, as the reference is.
    Texture2DPtr texture() const {
        // Makes a new texture on every call, from the straight bytes. It needs the renderer to be
        // up, which is why the fixture holds pictures and the test asks for textures later.
        auto t = Texture2D::createWithPixels(_w, _h, _bytes);
        if (t) t->setLinearFilter(true);
        return t;
    }
    // Indexes outside the picture give the nearest edge texel. sample() depends on it: near the
    // borders it asks for column -1 or column _w.
    C4 texel(int i, int j) const {
        i = std::clamp(i, 0, _w - 1);
        j = std::clamp(j, 0, _h - 1);
        return _texels[static_cast<std::size_t>(j * _w + i)];
    }
    // Linear filtering with the edges clamped; (0, 0) is the top-left corner.
    C4 sample(float u, float v) const {
        // Texel centres lie at half positions, hence the 0.5. With 32 columns, u = 4.5/32 gives x
        // = 4 and returns texel 4 unmixed, while u = 5/32 gives x = 4.5, an even mix of texels 4
        // and 5.
        const float x = u * static_cast<float>(_w) - 0.5f;
        const float y = v * static_cast<float>(_h) - 0.5f;
        const float x0 = std::floor(x);
        const float y0 = std::floor(y);
        const float fx = x - x0;
        const float fy = y - y0;
        // The cast comes after floor because a cast alone rounds towards zero: x = -0.5 must
        // become column -1, not 0, to match the weight fx = 0.5.
        const int i = static_cast<int>(x0);
        const int j = static_cast<int>(y0);
        const C4 top = texel(i, j) * (1 - fx) + texel(i + 1, j) * fx;
        const C4 bottom = texel(i, j + 1) * (1 - fx) + texel(i + 1, j + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }

private:
    int _w;
    int _h;
    std::vector<std::uint8_t> _bytes;
    std::vector<C4> _texels;
};

// Side of the drawn test pictures, in texels and in screen pixels alike. Since one texel covers
// one pixel, a fragment's centre falls on a texel's centre and an unchanged picture is read back
// without mixing.
constexpr int kSide = 32;
constexpr int kLeft = 100;    // where the pictures are drawn (bottom-left corner)
constexpr int kBottom = 100;

// Four opaque quarters: red, green over blue, yellow, with sharp edges between.
Picture quarters() {
    return Picture(kSide, kSide, [](int i, int j) {
        // The quarters meet between texels 15 and 16. Rows count from the top, so low is the
        // bottom half; the points the promises check, such as (4, 4) or (28, 28), lie well inside
        // one quarter.
        const bool right = i >= kSide / 2;
        const bool low = j >= kSide / 2;
        if (!low) return right ? Color4B(40, 200, 60, 255) : Color4B(220, 40, 40, 255);
        return right ? Color4B(230, 210, 50, 255) : Color4B(40, 60, 220, 255);
    });
}
// Quarters of other opacities: pure red at half, green, blue at a quarter, opaque white.
Picture translucentQuarters() {
    return Picture(kSide, kSide, [](int i, int j) {
        // Same layout as quarters(). The differing alphas show up a program that forgets to keep
        // its output premultiplied, which opaque texels would hide.
        const bool right = i >= kSide / 2;
        const bool low = j >= kSide / 2;
        if (!low) return right ? Color4B(0, 255, 0, 200) : Color4B(255, 0, 0, 128);
        return right ? Color4B(255, 255, 255, 255) : Color4B(40, 60, 220, 64);
    });
}
// An opaque light disc of radius 9 in the middle of a clear picture.
Picture disc() {
    return Picture(kSide, kSide, [](int i, int j) {
        const float dx = static_cast<float>(i) + 0.5f - kSide / 2.0f;
        const float dy = static_cast<float>(j) + 0.5f - kSide / 2.0f;
        // 81 is the radius squared. Texel (16, 7) has its centre at (0.5, -8.5), squared distance
        // 72.5, and is inside; (16, 6) gives 90.5 and is outside. There is no soft edge, so alpha
        // is either 0 or 255.
        return dx * dx + dy * dy <= 81.0f ? Color4B(230, 230, 230, 255) : Color4B(0, 0, 0, 0);
    });
}
// Normals leaning out from the middle.
Picture bumps() {
    return Picture(kSide, kSide, [](int i, int j) {
        // A normal's component from -1 to 1 is stored as 0..1. Column 16 gives 0.5, byte 128, read
        // back as almost 0; column 0 gives 0.1, read back as about -0.8.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
        return Color4B(byte(0.5f + 0.4f * (static_cast<float>(i) - 16.0f) / 16.0f),
                       byte(0.5f + 0.4f * (static_cast<float>(j) - 16.0f) / 16.0f), byte(0.8f), 255);
    });
}
// Diagonal stripes of colour.
Picture stripes() {
    return Picture(kSide, kSide, [](int i, int j) {
        // Neighbouring columns and rows differ by 8 in one channel, above the pixel tolerance of
        // 4, so a shift by a single texel shows. Across 32 texels the values reach 248 at most and
        // don't wrap.
        return Color4B(static_cast<std::uint8_t>((i * 8) % 256), static_cast<std::uint8_t>((j * 8) % 256),
                       static_cast<std::uint8_t>(((i + j) * 4) % 256), 255);
    });
}

// What a fragment of the picture sees.
struct Fragment {
    int i, j;     // texel, from the top-left
    float u, v;   // texture coordinate
    float time;   // eng_Time.y
    float sinceBuilt;  // seconds since the state was built
    // Held by reference, so the picture must outlive the fragment. The loop below passes the
    // case's own picture, which belongs to the fixture.
    const Picture& tex;
    // The texture's colour at this point, untouched. The main loop also takes it as the look of
    // the stock program, to check that a case expects something different.
    C4 c() const { return tex.sample(u, v); }
    // Offsets are in texture coordinates, not texels, and v grows downwards. Points outside the
    // picture read its edge, as sample() clamps.
    C4 at(float du, float dv) const { return tex.sample(u + du, v + dv); }
    // The node-local position (y up), as a vertex stage without the projection gives it.
    float localX() const { return static_cast<float>(i) + 0.5f; }
    // Turns the row count over: the top row, j = 0, is at 31.5 and the bottom row, j = 31, at 0.5.
    float localY() const { return static_cast<float>(kSide - j) - 0.5f; }
    // The pixel's place on the screen: (0, 0) top-left, (1, 1) bottom-right.
    float screenX() const { return (static_cast<float>(kLeft + i) + 0.5f) / offscreen::kFrameWidth; }
    // kBottom + kSide - 1 - j is the pixel row counted from the bottom of the frame. Taking the
    // fraction from 1 makes it run from the top.
    float screenY() const {
        return 1.0f - (static_cast<float>(kBottom + kSide - 1 - j) + 0.5f) / offscreen::kFrameHeight;
    }
};

// ---- hue, saturation and value, as the hue programs use them ----

struct Hsv {
    // Hue is a fraction of a full turn, 0..1, not degrees; saturation and value are 0..1 as well.
    float h, s, v;
};
// Expects straight colours, not premultiplied ones. A grey has no spread (d = 0), so its hue stays
// 0 and the division is never reached; black gets saturation 0 for the same reason.
Hsv toHsv(float r, float g, float b) {
    const float hi = std::max({r, g, b});
    const float lo = std::min({r, g, b});
    const float d = hi - lo;
    float h = 0;
    if (d > 0) {
        if (hi == r) {
            // The difference is negative for reds leaning to blue, and fract() wraps it to the top
            // of the circle: (1, 0, 0.5) gives -0.083, which becomes 0.917, or 330 degrees.
            h = fract((g - b) / d / 6.0f);
        } else if (hi == g) {
            h = ((b - r) / d + 2.0f) / 6.0f;
        } else {
            h = ((r - g) / d + 4.0f) / 6.0f;
        }
    }
    return {h, hi > 0 ? d / hi : 0.0f, hi};
}
std::array<float, 3> fromHsv(Hsv c) {
    std::array<float, 3> out{};
    const float offsets[3] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f};
    for (int k = 0; k < 3; ++k) {
        // Each channel is the same wave over the hue, moved by a third of a turn. For hue 0, red
        // has p = 3 and is full, while green and blue have p = 1 and drop to v * (1 - s).
        const float p = std::fabs(fract(c.h + offsets[k]) * 6.0f - 3.0f);
        out[static_cast<std::size_t>(k)] = c.v * (1.0f + (clamp01(p - 1.0f) - 1.0f) * c.s);
    }
    return out;
}
// The colour's hue turned by degrees and its saturation and value changed by fractions.
C4 shifted(C4 c, float degrees, float saturation, float value) {
    // The next step divides by alpha to get the straight colour back, so a clear texel has to
    // leave first.
    if (c.a <= 0) return {};
    Hsv h = toHsv(c.r / c.a, c.g / c.a, c.b / c.a);
    // The hue wraps round while saturation and value stop at their limits. The changes are
    // relative: 0 keeps the value, -1 takes it to zero and 1 doubles it.
    h.h = fract(h.h + degrees / 360.0f);
    h.s = clamp01(h.s * (1 + saturation));
    h.v = clamp01(h.v * (1 + value));
    const auto rgb = fromHsv(h);
    return {rgb[0] * c.a, rgb[1] * c.a, rgb[2] * c.a, c.a};
}
float hueDegrees(Color3B c) {
    return toHsv(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f).h * 360.0f;
}

// ---- the cases ----

// The drawn picture: the pixel that shows texel (i, j).
struct Shot {
    const RgbaImage& img;
    // Texel rows count from the top and the row passed on counts from the bottom, hence the turn.
    // Texel (4, 4) is read at pixel (104, 127).
    Color3B at(int i, int j) const { return offscreen::Frame::at(img, kLeft + i, kBottom + kSide - 1 - j); }
};

// One row of the table in the test below. build is a function and not a finished state because it
// must run inside the loop, after the build time has been noted. The picture is a reference and
// must outlive the row.
struct Case {
    const char* program;
    const Picture& picture;
    // Builds the state (and sets what the builder leaves to the caller).
    std::function<GLProgramStatePtr()> build;
    // The fragment's colour out of the program (premultiplied, before blending).
    std::function<C4(const Fragment&)> expect;
    // What the name promises, checked on the drawn picture.
    std::function<void(const Shot&)> promise;
    int frames = 1;  // frames run before the picture is taken (time-driven programs)
    // Time-driven programs whose look repeats: frames also run until the
    // time is at this phase (0..1) of the period, give or take a tenth.
    float period = 0;
    // With a period of 0 there is no waiting. The rocking case has a period of 2π/30, about 0.21
    // s, and phase 0.25, the moment its sine is at the peak.
    float phase = 0;
};

// A colour drawn over the background with premultiplied blending, as bytes.
Color3B overBackground(C4 out) {
    // Clamped before blending, since the frame buffer does the same to a program's output. Bloom
    // on red gives 1.6 times the colour and the alpha; left unclamped, 1 - alpha would turn
    // negative and take background away.
    out = clamp01(out);
    auto mix = [&](float src, std::uint8_t back) {
        // The source isn't multiplied by its alpha, as it already carries it. An output with alpha
        // 0 thus keeps the whole background and adds its colour on top as light.
        return static_cast<std::uint8_t>(std::lround(clamp01(src + back / 255.0f * (1.0f - out.a)) * 255.0f));
    };
    return {mix(out.r, offscreen::kBackground.r), mix(out.g, offscreen::kBackground.g),
            mix(out.b, offscreen::kBackground.b)};
}

// The largest difference in one channel, not the sum, so a tolerance holds for red, green and blue
// separately. The bytes widen to int before the subtraction, so a negative difference is kept.
int channelGap(Color3B a, Color3B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool near(Color3B a, Color3B b, int tolerance = 6) {
    return channelGap(a, b) <= tolerance;
}

// Opens a fresh frame for each test and closes it afterwards. The pictures are plain CPU data,
// made with the fixture, so that cases and fragments can refer to them for the whole test.
class GlesPrograms : public ::testing::Test {
protected:
    // Whether the frame opens and whether it came up on ES 2 are asked separately, each with its
    // own message.
    void SetUp() override {
        if (!frame.open(RendererChoice::Gles2)) RPG_SKIP_WITHOUT_SCREEN() << "the offscreen backend does not open";
        if (!frame.isGles()) RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    }
    void TearDown() override { frame.close(); }

    offscreen::Frame frame;
    const Picture quarters_ = quarters();
    const Picture translucent_ = translucentQuarters();
    const Picture disc_ = disc();
    const Picture bumps_ = bumps();
    const Picture stripes_ = stripes();
};

TEST_F(GlesPrograms, TheCatalogueCompilesAtRegistration) {
    // Must exist before init(), so that complaints logged during registration are counted.
    offscreen::EngineLog log;
    shader_helper::init();
    auto* gles = dynamic_cast<GlesRenderer*>(Director::instance().getRenderer());
    ASSERT_NE(gles, nullptr);
    // Asks for each program by name, so a failure says which one. The log check after it catches a
    // compile complaint even where the renderer reports the program as ready.
    for (const auto& p : shader_helper::catalogue()) EXPECT_TRUE(gles->programReady(p.name)) << p.name;
    EXPECT_EQ(log.count("does not compile"), 0);
}

// Builds a table of cases, then runs them one after another in the same frame. For each, the state
// is put on a sprite, frames are run, the screen is read back, and every pixel of the picture is
// held against the CPU's answer before the named promise is checked.
TEST_F(GlesPrograms, EachProgramChangesThePictureAsItsNameSays) {
    // The CPU's copy of the file that the water cases name as "test/sheet.png"; red.png below
    // serves cs_growY the same way.
    const Picture sheet = Picture::fromFile("res/test/sheet.png");
    const Picture red = Picture::fromFile("res/test/red.png");
    // Created once here because the builders and expectations capture these by reference. bumps_
    // and stripes_ remain the CPU side of the same data.
    const auto bumpTexture = bumps_.texture();
    const auto stripeTexture = stripes_.texture();
    // The step from one texel to the next in texture coordinates, for programs that look at
    // neighbours.
    const float texel = 1.0f / kSide;
    using SH = shader_helper;

    // Fields follow the order of Case: program, picture, build, expect, promise, then frames,
    // period and phase where needed. An empty {} promise leaves only the pixel comparison.
    const Case cases[] = {
        {"cs_highlightPow", quarters_, [] { return SH::HighLightPow(); },
         [](const Fragment& f) {
             // The root is taken of the channels as they are. The red quarter's green of 40 is
             // 0.157, its root 0.396, about 101, which is why the promise asks for more than 90.
             const C4 c = f.c();
             return C4{std::pow(c.r, 0.5f), std::pow(c.g, 0.5f), std::pow(c.b, 0.5f), c.a};
         },
         [](const Shot& s) { EXPECT_GT(s.at(4, 4).g, 90) << "the square root lifts red's dark green"; }},
        {"cs_highlightAdd", translucent_, [] { return SH::HighLightAdd(); },
         [](const Fragment& f) {
             // The added half is scaled by alpha, so clear parts would stay clear and the opacity
             // doesn't change.
             const C4 c = f.c();
             return c + C4{0.5f, 0.5f, 0.5f, 0.0f} * c.a;
         },
         {}},
        {"cs_highlightMult", quarters_, [] { return SH::HighLightMult(); },
         [](const Fragment& f) { return f.c() * C4{0.5f, 0.5f, 0.5f, 0.0f}; },
         [](const Shot& s) {
             // Alpha 0: half the colour lands on the background as light.
             EXPECT_TRUE(near(s.at(4, 4), overBackground({110 / 255.0f, 20 / 255.0f, 20 / 255.0f, 0})));
         }},
        {"cs_inverse", translucent_, [] { return SH::Inverse(); },
         [](const Fragment& f) {
             const C4 c = f.c();
             return C4{(1 - c.r) * c.a, (1 - c.g) * c.a, (1 - c.b) * c.a, c.a};
         },
         [](const Shot& s) {
             // Half-transparent pure red, (0.5, 0, 0, 0.5) premultiplied: the
             // inverse (0.5, 1, 1) kept premultiplied, alpha 0.5.
             EXPECT_TRUE(near(s.at(4, 4), overBackground({0.25f, 0.5f, 0.5f, 0.5f}), 3));
         }},
        {"cs_normal", quarters_,
         [&] {
             return SH::Normal(bumpTexture, SH::vec(16, 16, 40, 0), SH::vec(kSide, kSide), SH::vec(1.0f, 0.9f, 0.8f));
         },
         [&](const Fragment& f) {
             const C4 t = f.c();
             const C4 m = bumps_.sample(f.u, f.v);
             // Unpacks the normal from 0..1 to -1..1. Green is negated because the picture's rows
             // run down while the local y axis runs up.
             const float n[3] = {2 * m.r - 1, -(2 * m.g - 1), 2 * m.b - 1};
             // The pixel's local place less the light's, as four components.
             const float p[4] = {f.u * kSide - 16, (1 - f.v) * kSide - 16, 0 - 40, 1 - 0};
             // The fourth component counts towards the length: straight below the light it is
             // √1601, 40.01, not 40.
             const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2] + p[3] * p[3]);
             // p runs from the light to the pixel, so the minus makes a normal that faces the
             // light positive, and max() drops those turned away. Near the middle the normal's z
             // is 0.6, k is about 0.6, and red is multiplied by 1.1.
             const float k = std::max(0.0f, -(n[0] * p[0] + n[1] * p[1] + n[2] * p[2]) / len);
             return C4{t.r * (k * 1.0f + 0.5f), t.g * (k * 0.9f + 0.5f), t.b * (k * 0.8f + 0.5f), t.a};
         },
         {}},
        {"cs_bloom", quarters_, [] { return SH::Bloom(SH::vec(kSide, kSide), 0.6f); },
         [&](const Fragment& f) {
             // Averages the 5 by 5 texels around the point and adds 0.6 of that. In the flat red
             // quarter 220 becomes 352, cut to 255, so the promise can ask for more than 240.
             C4 around;
             for (int i = -2; i <= 2; ++i)
                 for (int j = -2; j <= 2; ++j) around = around + f.at(i * texel, j * texel);
             return f.c() + around * (0.6f / 25.0f);
         },
         [](const Shot& s) { EXPECT_GT(s.at(4, 4).r, 240) << "red glows brighter"; }},
        {"cs_blur", quarters_, [] { return SH::Blur(SH::vec(kSide, kSide), 2.0f, 3.0f); },
         [&](const Fragment& f) {
             // Nine samples, two texels apart. At (15, 4) they fall on columns 13, 15 and 17, so a
             // third is green: red is 160 and green 93, inside the promise's limits.
             C4 sum;
             for (int i = -1; i <= 1; ++i)
                 for (int j = -1; j <= 1; ++j) sum = sum + f.at(2.0f * i * texel, 2.0f * j * texel);
             return sum * (1.0f / 9.0f);
         },
         [](const Shot& s) {
             // Beside the edge between red and green both colours mix; far from it red stays.
             const Color3B edge = s.at(15, 4);
             EXPECT_GT(edge.g, 60);
             EXPECT_LT(edge.r, 200);
             EXPECT_TRUE(near(s.at(4, 4), {220, 40, 40}, 3));
         }},
        {"cs_edgeDetection", quarters_, [] { return SH::EdgeDetection(SH::vec(kSide, kSide)); },
         [&](const Fragment& f) {
             // Brightness at a whole-texel offset, for the two Sobel sums below: right minus left
             // and lower minus upper, the middle counted twice. Between red (0.368) and green
             // (0.534) gx is 4 * 0.166 = 0.66; in a flat quarter the terms cancel to 0.
             auto l = [&](int x, int y) { return luminance(f.at(x * texel, y * texel)); };
             const float gx = -l(-1, -1) - 2 * l(-1, 0) - l(-1, 1) + l(1, -1) + 2 * l(1, 0) + l(1, 1);
             const float gy = -l(-1, -1) - 2 * l(0, -1) - l(1, -1) + l(-1, 1) + 2 * l(0, 1) + l(1, 1);
             const float a = f.c().a;
             const float e = clamp01(std::sqrt(gx * gx + gy * gy));
             return C4{e * a, e * a, e * a, a};
         },
         [](const Shot& s) {
             EXPECT_GT(s.at(15, 8).r, 60) << "the edge is light";
             EXPECT_LT(s.at(5, 5).r, 10) << "a flat quarter is dark";
         }},
        {"cs_outLine", disc_, [] { return SH::OutLine(SH::vec(1.0f, 0.0f, 0.0f), 1.0f, 3.0f / kSide); },
         [&](const Fragment& f) {
             const C4 c = f.c();
             float near = 0;
             for (int i = 0; i < 12; ++i) {
                 // Twelve samples 30 degrees apart on a circle of 3 texels. Their alphas are
                 // summed, not averaged, so one sample landing fully on the disc is enough for a
                 // full ring.
                 const float angle = static_cast<float>(i) * 0.5235988f;
                 near += f.at(std::cos(angle) * 3.0f * texel, std::sin(angle) * 3.0f * texel).a;
             }
             // The factor 1 - alpha keeps the ring out of the disc itself. The edge goes into red
             // and alpha alike, which keeps the colour premultiplied.
             const float edge = clamp01(near / 1.0f) * (1 - c.a);
             return c + C4{edge, 0, 0, edge};
         },
         [](const Shot& s) {
             // Just outside the disc a red ring; far outside the background.
             const Color3B ring = s.at(16, 16 - 10);
             EXPECT_GT(ring.r, 200);
             EXPECT_LT(ring.g, 60);
             EXPECT_EQ(s.at(1, 1), offscreen::kBackground);
         }},
        {"cs_AdjustHSV", quarters_, [] { return SH::AdjustHSV(120.0f, 0.0f, 0.0f); },
         [](const Fragment& f) { return shifted(f.c(), 120, 0, 0); },
         [](const Shot& s) {
             // Red (hue 0) turns by 120 degrees to green, blue (240) to red.
             EXPECT_NEAR(hueDegrees(s.at(4, 4)), 120.0f, 3.0f);
             // The blue quarter is (40, 60, 220), whose hue is 233.3 rather than 240 degrees;
             // turned by 120 it comes to 353.3.
             EXPECT_NEAR(std::fmod(hueDegrees(s.at(4, 28)) + 360.0f, 360.0f), 354.0f, 4.0f);
         }},
        {"cs_Rock", quarters_, [] { return SH::Rock(30.0f); },
         [](const Fragment& f) {
             // The swing reaches 0.12 radians where the sine is 1. The turn is about (0.5, 1), the
             // middle of the bottom edge, as v grows downwards, so the top moves furthest.
             const float angle = std::sin(f.time * 30.0f) * 0.004f * 30.0f;
             const float dx = f.u - 0.5f;
             const float dy = f.v - 1.0f;
             const float u = 0.5f + dx * std::cos(angle) - dy * std::sin(angle);
             const float v = 1.0f + dx * std::sin(angle) + dy * std::cos(angle);
             // Points turned out of the picture must be clear; sample() alone would smear the edge
             // texels there. At the widest swing the top-left corner looks up v = -0.035 and so
             // shows the background.
             const bool inside = u >= 0 && u <= 1 && v >= 0 && v <= 1;
             return inside ? f.tex.sample(u, v) : C4{};
         },
         // At the widest swing the top corners leave the picture.
         [](const Shot& s) { EXPECT_EQ(s.at(0, 0), offscreen::kBackground); }, 1, 2 * 3.14159265f / 30, 0.25f},
        {"cs_Sepia", quarters_, [] { return SH::Sepia(); },
         [](const Fragment& f) {
             const C4 c = f.c();
             const float r = c.r * 0.393f + c.g * 0.769f + c.b * 0.189f;
             const float g = c.r * 0.349f + c.g * 0.686f + c.b * 0.168f;
             const float b = c.r * 0.272f + c.g * 0.534f + c.b * 0.131f;
             // The red weights add up to 1.351, so bright texels overshoot. Holding each channel
             // to alpha keeps the colour a valid premultiplied one.
             return C4{std::min(r, c.a), std::min(g, c.a), std::min(b, c.a), c.a};
         },
         [](const Shot& s) {
             const Color3B blue = s.at(4, 28);
             EXPECT_GT(blue.r, blue.g);
             EXPECT_GT(blue.g, blue.b) << "blue turns brown";
         }},
        {"cs_Sharpen", quarters_, [] { return SH::Sharpen(SH::vec(kSide, kSide)); },
         [&](const Fragment& f) {
             // Five times the middle less its four neighbours: on a flat area 5 - 4 = 1 leaves
             // colour and alpha as they were, and only edges gain contrast.
             const C4 c = f.c() * 5.0f - f.at(texel, 0) - f.at(-texel, 0) - f.at(0, texel) - f.at(0, -texel);
             return clamp01(c);
         },
         [](const Shot& s) { EXPECT_TRUE(near(s.at(4, 4), {220, 40, 40}, 3)) << "flat parts stay"; }},
        {"cs_Dilation", quarters_, [] { return SH::Dilation(SH::vec(kSide, kSide), 2); },
         [&](const Fragment& f) {
             // Takes the maximum per channel, so the result can be a colour that no single texel
             // has. At (14, 4) the window reaches column 16, and red (220, 40, 40) beside green
             // (40, 200, 60) gives (220, 200, 60).
             C4 best = f.c();
             for (int i = -2; i <= 2; ++i)
                 for (int j = -2; j <= 2; ++j) {
                     const C4 t = f.at(i * texel, j * texel);
                     best = {std::max(best.r, t.r), std::max(best.g, t.g), std::max(best.b, t.b), std::max(best.a, t.a)};
                 }
             return best;
         },
         [](const Shot& s) { EXPECT_GT(s.at(14, 4).g, 150) << "green spreads into red"; }},
        {"cs_Erosion", quarters_, [] { return SH::Erosion(SH::vec(kSide, kSide), 2); },
         [&](const Fragment& f) {
             // The counterpart of cs_Dilation with the smallest value per channel: at (14, 4) red
             // falls from 220 to green's 40.
             C4 least = f.c();
             for (int i = -2; i <= 2; ++i)
                 for (int j = -2; j <= 2; ++j) {
                     const C4 t = f.at(i * texel, j * texel);
                     least = {std::min(least.r, t.r), std::min(least.g, t.g), std::min(least.b, t.b),
                              std::min(least.a, t.a)};
                 }
             return least;
         },
         [](const Shot& s) { EXPECT_LT(s.at(14, 4).r, 60) << "red's edge darkens"; }},
        {"cs_growX", quarters_, [] { return SH::GrowX(SH::vec(kSide, kSide), 2, 0.7f); },
         [&](const Fragment& f) {
             C4 sum;
             for (int i = -2; i <= 2; ++i) sum = sum + f.at(i * texel, 0);
             return f.c() + sum * (0.7f / 5.0f);
         },
         {}},
        {"cs_growY", quarters_, [] { return SH::GrowY("test/red.png", SH::vec(kSide, kSide), 2, 0.7f); },
         [&](const Fragment& f) {
             // The glow comes from the sprite's own column, but the base it is added to is
             // red.png, the file handed to the builder.
             C4 sum;
             for (int j = -2; j <= 2; ++j) sum = sum + f.at(0, j * texel);
             return red.sample(f.u, f.v) + sum * (0.7f / 5.0f);
         },
         {}},
        {"cs_uvTranslate", stripes_, [] { return SH::stateOf("cs_uvTranslate"); },
         [](const Fragment& f) { return f.tex.sample(fract(f.u + f.time * 0.1f), f.v); },
         {}, 20},
        {"cs_gray", quarters_, [] { return SH::gray(); },
         [](const Fragment& f) {
             const C4 c = f.c();
             // No further multiplying by alpha here, as the luminance of a premultiplied colour
             // already holds it.
             const float g = luminance(c);
             return C4{g, g, g, c.a};
         },
         [](const Shot& s) {
             for (const auto& [i, j] : std::array<std::pair<int, int>, 4>{{{4, 4}, {28, 4}, {4, 28}, {28, 28}}}) {
                 const Color3B c = s.at(i, j);
                 EXPECT_LE(std::abs(c.r - c.g) + std::abs(c.g - c.b), 2) << i << "," << j;
             }
         }},
        {"cs_waterSimple", quarters_, [] { return SH::waterSimple(); },
         [](const Fragment& f) {
             float u = f.u;
             float v = f.v;
             u += std::sin(v * 30.0f + f.time * 2.0f) * 0.005f;
             // Uses u after it has been moved by the line before. Swapping the two lines, or
             // working from f.u, would give another picture.
             v += std::cos(u * 30.0f + f.time * 2.0f) * 0.005f;
             return f.tex.sample(u, v);
         },
         {}, 5},
        {"cs_waterWaving", quarters_, [] { return SH::waterWaving(); },
         [](const Fragment& f) {
             // The two sines together run from -2 to 2, so the shift is at most 0.008 across and
             // 0.012 down, and the brightness factor stays between 0.9 and 1.1.
             const float wave = std::sin(f.u * 12.0f + f.time * 1.5f) + std::sin(f.v * 17.0f - f.time * 2.1f);
             const C4 c = f.tex.sample(f.u + 0.004f * wave, f.v + 0.006f * wave);
             const float k = 1.0f + 0.05f * wave;
             return C4{c.r * k, c.g * k, c.b * k, c.a};
         },
         {}, 5},
        {"cs_waterNM", quarters_, [] { return SH::waterNM("test/sheet.png"); },
         [&](const Fragment& f) {
             // The normal map repeats as it scrolls, hence fract() on both coordinates. The shift
             // it gives is at most 0.02, about 0.64 of a texel.
             const C4 m = sheet.sample(fract(f.u + 0.02f * f.time), fract(f.v + 0.03f * f.time));
             return f.tex.sample(f.u + (m.r * 2 - 1) * 0.02f, f.v + (m.g * 2 - 1) * 0.02f);
         },
         {}, 7},
        {"cs_shadow", quarters_,
         [] {
             // The builder gets no values here, so the uniforms the expectation counts on are set
             // by hand. The numbers in expect must be changed together with these.
             auto s = SH::shadow();
             ShaderHelper::setUniformVec2ByName(s, "center", {16, 16});
             ShaderHelper::setUniformFloatByName(s, "u_innerRadius", 4);
             ShaderHelper::setUniformFloatByName(s, "u_radius", 12);
             ShaderHelper::setUniformFloatByName(s, "u_time", 0.25f);
             ShaderHelper::setUniformFloatByName(s, "u_timeCircle", 1.0f);
             ShaderHelper::setUniformFloatByName(s, "u_alphaParm", 0.3f);
             ShaderHelper::setUniformVec4ByName(s, "u_color", {0.2f, 0.9f, 0.4f, 1.0f});
             return s;
         },
         [](const Fragment& f) {
             const float d = std::hypot(f.localX() - 16, f.localY() - 16);
             if (d >= 12) return C4{};
             // With u_time 0.25 this gives 0.25, and the alpha in the middle is 0.25 / 2 + 0.3 =
             // 0.425. The colour itself is not scaled by that alpha, so it lands at full strength
             // over the remaining background.
             const float tau = std::fabs(0.25f - std::floor(0.25f) - 0.5f);
             return C4{0.2f, 0.9f, 0.4f, (1 - smoothstep(4, 12, d)) * (tau / 1.0f / 2 + 0.3f)};
         },
         [](const Shot& s) {
             EXPECT_EQ(s.at(1, 1), offscreen::kBackground) << "beyond the radius: transparent";
             EXPECT_GT(s.at(16, 16).g, 150) << "the disc's colour in the middle";
         }},
        {"cs_waterScreenSpace", quarters_,
         [] {
             auto s = SH::waterSpaceNM("test/sheet.png");
             // The builder leaves the texture's sampling; the reference filters linearly.
             TextureCache::getInstance().addImage("test/sheet.png")->setLinearFilter(true);
             return s;
         },
         [&](const Fragment& f) {
             // Looked up by the pixel's place on the screen, not in the sprite, so the sheet spans
             // the whole frame and the sprite shows only its part. The sprite's own texture plays
             // no role.
             const C4 m = sheet.sample(f.screenX(), f.screenY() + 0.01f * f.time);
             return C4{m.r, m.g, m.b, 1.0f};
         },
         {}, 3},
        {"cs_fire", disc_, [&] { return SH::Fire(bumpTexture, stripeTexture); },
         [&](const Fragment& f) {
             const C4 c = f.c();
             // Two layers at different speeds: the normals scroll at 0.2 per second and bend the
             // lookup into the stripes, which scroll at 0.5. The flame is then scaled by the
             // shape's alpha, so nothing burns on clear texels.
             const C4 m = bumps_.sample(fract(f.u), fract(f.v + 0.2f * f.time));
             const float nx = m.r * 2 - 1;
             const float ny = m.g * 2 - 1;
             const C4 fire = stripes_.sample(fract(f.u + nx * 0.05f), fract(f.v + ny * 0.05f + 0.5f * f.time));
             return C4{c.r + fire.r * c.a, c.g + fire.g * c.a, c.b + fire.b * c.a, c.a};
         },
         [](const Shot& s) { EXPECT_EQ(s.at(1, 1), offscreen::kBackground) << "fire only inside the shape"; }, 4},
        {"cs_fireOutline", disc_, [&] { return SH::FireOutline(stripeTexture); },
         [&](const Fragment& f) {
             const C4 c = f.c();
             float near = 0;
             for (int i = 0; i < 8; ++i) {
                 const float angle = static_cast<float>(i) * 0.7853982f;
                 near += f.at(std::cos(angle) * 0.02f, std::sin(angle) * 0.02f).a;
             }
             // Eight samples on a circle of 0.02, or 0.64 of a texel, and here their average
             // counts. A texel touched by a few samples gets a partial rim, unlike the summed ring
             // of cs_outLine.
             const float rim = clamp01(near / 8.0f) * (1 - c.a);
             return c + stripes_.sample(f.u, fract(f.v + f.time)) * rim;
         },
         {}, 4},
        {"cs_alpha", quarters_, [] { return SH::Alpha(); }, [](const Fragment& f) { return f.c() * 0.5f; }, {}},
        {"cs_purple", translucent_, [] { return SH::Purple(); },
         [](const Fragment& f) { return f.c() * C4{0.75f, 0.45f, 1.0f, 1.0f}; },
         [](const Shot& s) {
             // Opaque white shows the tint's factors directly: about 191, 115 and 255, so blue is
             // above red and red above green.
             const Color3B white = s.at(28, 28);
             EXPECT_GT(white.b, white.r);
             EXPECT_GT(white.r, white.g);
         }},
        {"cs_sahdow", disc_, [] { return SH::stateOf("cs_sahdow"); },
         [](const Fragment& f) { return C4{0, 0, 0, f.c().a * 0.5f}; },
         [](const Shot& s) {
             const Color3B inside = s.at(16, 16);
             EXPECT_TRUE(near(inside, {30, 35, 40}, 2)) << "half the background shows through the silhouette";
         }},
        {"cs_line_45", quarters_, [] { return SH::Line45(0.8f, 0.25f, 0.5f, SH::vec(1.0f, 1.0f, 0.0f)); },
         [](const Fragment& f) {
             const C4 c = f.c();
             // In two seconds the centre moves from -0.25 to 1.25, so a band of half width 0.25
             // enters and leaves completely. Phase 0.5 puts it near the middle, where the light
             // shows.
             const float centre = fract(f.time * 0.5f) * 1.5f - 0.25f;
             // u + v is constant along a diagonal: texels (3, 12) and (12, 3) both sum to 0.5.
             // Both also lie in the red quarter, so the promise can compare them directly.
             const float d = std::fabs((f.u + f.v) * 0.5f - centre);
             const float light = d < 0.25f ? (1 - d / 0.25f) * 0.8f : 0.0f;
             return C4{c.r + light * c.a, c.g + light * c.a, c.b, c.a};
         },
         // A diagonal band: one light along each diagonal.
         [](const Shot& s) { EXPECT_TRUE(near(s.at(3, 12), s.at(12, 3), 2)); }, 1, 2.0f, 0.5f},
        {"cs_line_90", quarters_, [] { return SH::Line90(0.8f, 0.25f, 0.5f, SH::vec(1.0f, 1.0f, 0.0f)); },
         [](const Fragment& f) {
             const C4 c = f.c();
             const float centre = fract(f.time * 0.5f) * 1.5f - 0.25f;
             // Only u counts, so the light is the same down a column. The rows the promise
             // compares, 2 and 13, are both in the red quarter.
             const float d = std::fabs(f.u - centre);
             const float light = d < 0.25f ? (1 - d / 0.25f) * 0.8f : 0.0f;
             return C4{c.r + light * c.a, c.g + light * c.a, c.b, c.a};
         },
         [](const Shot& s) {
             // An upright band: a column has one light along its height.
             EXPECT_TRUE(near(s.at(10, 2), s.at(10, 13), 2));
         },
         1, 2.0f, 0.5f},
        {"cs_translucent", quarters_, [] { return SH::translucent(); },
         [](const Fragment& f) { return f.c() * 0.5f; }, {}},
        {"cs_changeColor", quarters_, [] { return SH::changeColor(120.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); },
         [](const Fragment& f) {
             // Half a second after the build: half the shift.
             return shifted(f.c(), 120.0f * clamp01(f.sinceBuilt), 0, 0);
         },
         [](const Shot& s) { EXPECT_NEAR(hueDegrees(s.at(4, 4)), 60.0f, 4.0f) << "red is half way to green"; }, 30},
        {"cs_circular", quarters_, [] { return SH::circular(); },
         [](const Fragment& f) {
             // Measured in texture coordinates, where 0.5 is half the side. The fade lies between
             // 0.49 and 0.5: a corner at 0.69 is cut away, while (10, 10) at 0.24 is untouched.
             const float d = std::hypot(f.u - 0.5f, f.v - 0.5f);
             return f.c() * (1 - smoothstep(0.49f, 0.5f, d));
         },
         [](const Shot& s) {
             EXPECT_EQ(s.at(0, 0), offscreen::kBackground) << "a corner is cut away";
             EXPECT_TRUE(near(s.at(10, 10), {220, 40, 40}, 2));
         }},
        {"cs_motionblur", quarters_, [] { return SH::motionblur({1.0f / kSide, 0.0f}, 4, 0.2f); },
         [&](const Fragment& f) {
             C4 sum = f.c();
             // The four extra samples lie at -1, 0, 1 and 2 texels, so the middle counts twice in
             // the five. At (15, 4) columns 16 and 17 are green, which gives a green of (3 * 40 +
             // 2 * 200) / 5 = 104.
             for (int k = 1; k <= 4; ++k) sum = sum + f.at((static_cast<float>(k) - 2.0f) * texel, 0);
             return sum * 0.2f;
         },
         [](const Shot& s) {
             const Color3B edge = s.at(15, 4);
             EXPECT_GT(edge.g, 60) << "the edge smears along the step";
         }},
    };
    // A program added to the catalogue without a case fails here. Only the numbers are compared;
    // that a row really runs the program it names is checked after its state is built.
    ASSERT_EQ(std::size(cases), shader_helper::catalogue().size());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        frame.scene->removeAllChildren();
        // Lies behind the sprite at order -100 and gives the blending a known colour, the one
        // overBackground() counts with.
        frame.scene->addChild(LayerColor::create(Color4B(offscreen::kBackground, 255)), -100);
        const auto& d = Director::instance();
        // Time is worked out from the frame count and not from a real clock, so a slow machine
        // gets the same picture. The product is taken in double before it is cut to float.
        auto now = [&d] {
            return static_cast<float>(static_cast<double>(d.getTotalFrames()) * d.getAnimationInterval());
        };
        // Noted before build() so that sinceBuilt covers every frame run after it. The 30 frames
        // of cs_changeColor make half a second.
        const float built = now();
        const auto state = c.build();
        ASSERT_TRUE(state);
        // Guards against a row whose builder returns another program's state. An ASSERT ends the
        // whole test, so later cases don't run after a failure here.
        ASSERT_EQ(state->getProgramName(), c.program);
        auto sprite = frame.put(c.picture.texture(), kLeft, kBottom);
        sprite->setGLProgramState(state);
        for (int i = 0; i < c.frames; ++i) frame.backend.runFrame(1.0f / 60.0f);
        if (c.period > 0) {
            // Distance to the wanted phase round the circle: 0.95 and 0 are 0.05 apart, not 0.95.
            auto away = [&] {
                const float off = std::fabs(fract(now() / c.period) - c.phase);
                return std::min(off, 1.0f - off);
            };
            // The cap of 600 frames, ten seconds, keeps a phase that is never met from hanging the
            // test; the longest period in the table is 2 seconds.
            for (int i = 0; i < 600 && away() > 0.1f; ++i) frame.backend.runFrame(1.0f / 60.0f);
        }
        // Read after the last frame, so the expectations use the time really reached and not the
        // phase asked for. Stopping up to a tenth of a period off the mark therefore costs no
        // accuracy.
        const float time = now();
        RgbaImage img;
        ASSERT_TRUE(frame.backend.captureFrame(img));
        const Shot shot{img};

        int off = 0;
        int worst = 0;
        int changed = 0;
        for (int j = 0; j < kSide; ++j) {
            for (int i = 0; i < kSide; ++i) {
                // Half a texel is added to hit the centre of the fragment: texel 4 gets u = 4.5 /
                // 32.
                const Fragment f{i, j, (i + 0.5f) / kSide, (j + 0.5f) / kSide, time, time - built, c.picture};
                const Color3B want = overBackground(c.expect(f));
                const int gap = channelGap(shot.at(i, j), want);
                worst = std::max(worst, gap);
                off += gap > 4 ? 1 : 0;
                // Compares the expected colour with the untouched one and leaves the drawn picture
                // out, so it tests the case itself: a program whose effect is invisible on its
                // picture would prove nothing.
                changed += channelGap(want, overBackground(f.c())) > 8 ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 0) << "the case cannot tell the program from the stock one";
        // A pixel on a boundary the program decides (the shaking picture's
        // edge) may fall either way: a share, not every pixel.
        EXPECT_LE(off, kSide * kSide / 100) << "pixels off by more than 4; the worst by " << worst;
        // Runs even when pixels were off, as the checks above are EXPECTs, so one run reports
        // both. An empty promise is skipped, since calling an empty std::function throws.
        if (c.promise) c.promise(shot);
    }
}

}  // namespace
