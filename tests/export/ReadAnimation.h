#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

namespace vantorel {

// An animation file as its format's own decoder reads it back.
struct TReadAnimation {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // Each frame whole, as a player shows it (ARGB32).
    std::vector<QImage> Frames;
    // GIF: each frame's delay in hundredths of a second; WebP: the time each
    // frame ends, in milliseconds from the start.
    std::vector<std::int32_t> Times;
    // The file says to start again after the last frame, forever.
    bool LoopsForever = false;
};

// Through giflib's DGifSlurp; a file giflib refuses fails the test.
TReadAnimation ReadGif(const std::string& fileName);
// Through libwebp's WebPAnimDecoder; likewise.
TReadAnimation ReadWebp(const std::string& fileName);

}  // namespace vantorel
