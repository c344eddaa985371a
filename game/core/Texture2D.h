#pragma once
// A decoded picture in memory (RGBA, 8 bits a channel, rows top first) for the downloaded-image
// caches. The engine draws sprites by name and has no pixel textures, so this is the game's own small
// stand-in: it decodes PNG or JPEG bytes and encodes PNG, and nothing draws its pixels. Main thread.
#include <cstdint>
#include <vector>

namespace game {

class Texture2D {
public:
    using Bytes = std::vector<std::uint8_t>;

    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Replaces the picture with the decoded bytes, taking their size; false (picture unchanged) when
    // the bytes are not a PNG or JPEG picture.
    bool LoadImage(const Bytes& bytes);
    // The picture as PNG bytes; empty on failure.
    Bytes EncodeToPNG() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace game
