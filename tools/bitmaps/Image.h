// A picture in memory: a grid of 24-bit colours, the common currency of the bitmap generator.
#pragma once

#include <cstdint>
#include <vector>

namespace kelvar::bitmaps {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Image {
 public:
  Image(int width, int height, Rgb fill);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Rgb colour) { pixels_[index(x, y)] = colour; }
  // Copies the whole of `source` with its top-left corner at (x, y); it must fit.
  void paste(const Image& source, int x, int y);

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace kelvar::bitmaps
