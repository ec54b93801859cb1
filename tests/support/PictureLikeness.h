// Whether two icons show one picture, whatever its colours: the correlation
// of their brightness over the middle of the picture (the disc inside 0.62
// of its half side, where a round icon's picture lies and its rim does not),
// sampled on a 40 x 40 grid so that pictures of any size compare. The same
// shape in another hue comes near 1; different pictures stay well below.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/ImageFile.h"

namespace testsupport {

inline std::vector<double> middleBrightness(const engine::RgbaImage& image) {
    constexpr int kGrid = 40;
    std::vector<double> out;
    for (int gy = 0; gy < kGrid; ++gy) {
        for (int gx = 0; gx < kGrid; ++gx) {
            const double u = (gx + 0.5) / kGrid - 0.5, v = (gy + 0.5) / kGrid - 0.5;
            if (std::hypot(u, v) > 0.31) continue;
            const int x = static_cast<int>((u + 0.5) * image.width), y = static_cast<int>((v + 0.5) * image.height);
            const double a = image.channel(x, y, 3) / 255.0;
            out.push_back((0.299 * image.channel(x, y, 0) + 0.587 * image.channel(x, y, 1) +
                           0.114 * image.channel(x, y, 2)) * a);
        }
    }
    return out;
}

// The brightness of an icon file's middle, or none with `error` saying why
// the file does not read.
inline std::optional<std::vector<double>> pictureOf(const std::string& file, std::string& error) {
    engine::RgbaImage image;
    if (!engine::decodeImageFile(file, image, error)) return std::nullopt;
    return middleBrightness(image);
}

// 1 for the same light and shade, about 0 for unrelated pictures.
inline double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n == 0) return 0.0;
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double va = 0, vb = 0, cov = 0;
    for (std::size_t i = 0; i < n; ++i) {
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i] - mb) * (b[i] - mb);
        cov += (a[i] - ma) * (b[i] - mb);
    }
    if (va <= 0 || vb <= 0) return va == vb ? 1.0 : 0.0;
    return cov / std::sqrt(va * vb);
}

// Above this two icons show one picture.
inline constexpr double kSamePicture = 0.9;

// Every two of `pictures` (middle brightnesses by key) show pictures of their
// own; `name` tells a key as a failure names it, `excused` leaves a pair out.
template <typename Key, typename Name, typename Excused>
void expectNoTwoAlike(const std::map<Key, std::vector<double>>& pictures, Name name, Excused excused) {
    for (auto a = pictures.begin(); a != pictures.end(); ++a) {
        for (auto b = std::next(a); b != pictures.end(); ++b) {
            if (excused(a->first, b->first)) continue;
            const double like = likeness(a->second, b->second);
            EXPECT_LT(like, kSamePicture) << name(a->first) << " and " << name(b->first)
                                          << " show one picture: their light and shade match at " << like;
        }
    }
}
template <typename Key, typename Name>
void expectNoTwoAlike(const std::map<Key, std::vector<double>>& pictures, Name name) {
    expectNoTwoAlike(pictures, name, [](const Key&, const Key&) { return false; });
}

}  // namespace testsupport
