#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tools/Colour.h"

namespace Tools {

/// An RGBA picture painted by a function of the texture coordinates, written as PNG.
class Picture {
public:
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height * 4)) {}

    /// Fills every pixel with shade(u, v) averaged over 4 x 4 samples; u runs left to right and
    /// v bottom to top, both over 0..1.
    void Paint(const std::function<Colour(float u, float v)>& shade);

    /// False (with a message on standard error) when the file cannot be written.
    bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

}  // namespace Tools
