#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

namespace vantorel {

// Encodes an animation that loops forever, frame after frame, so that
// frames need not all be held at once: a thousand pages would take
// gigabytes.
class TAnimationEncoder {
public:
    virtual ~TAnimationEncoder() = default;

    // The ticks per second that the ends of the frames count.
    virtual std::int32_t TicksPerSecond() const = 0;
    // The next frame, of the size the encoder was made for, shown until
    // `end` ticks from the start. Throws Error when the library fails.
    virtual void Add(const QImage& frame, std::int32_t end) = 0;
    // The whole animation's bytes, once every frame is added; throws Error.
    virtual std::string Finish() = 0;
};

// A GIF in the colours of GifPalette, timed in hundredths of a second.
std::unique_ptr<TAnimationEncoder> GifEncoder(const QSize& size);
// A lossless WebP, timed in milliseconds. Like frames that follow each
// other are kept as one that lasts as long as they do.
std::unique_ptr<TAnimationEncoder> WebpEncoder(const QSize& size);

}  // namespace vantorel
