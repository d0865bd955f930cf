// A picture in memory: bounds-checked pixel access and pasting.
#include "Image.h"

#include <stdexcept>

namespace kelvar::bitmaps {

// Keeps a picture as one vector of colours, where reading, writing and pasting all pass through
// the same bounds-checked index.
Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("image size must be positive");
}

void Image::paste(const Image& source, int x, int y) {
  // A source that does not fit throws midway, leaving the pixels already copied in place.
  for (int sy = 0; sy < source.height(); ++sy)
    for (int sx = 0; sx < source.width(); ++sx) set(x + sx, y + sy, source.at(sx, sy));
}

std::size_t Image::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel outside the image");
  // Rows lie one after another: with width 10, pixel (3, 2) is element 23.
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

}  // namespace kelvar::bitmaps
