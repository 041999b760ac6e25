#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "export/AnimationEncoder.h"

namespace vantorel {

// What an animation is written as.
enum class TAnimationFormat { Gif, Webp };

// By the name's extension, in any letter case: ".gif" or ".webp". Throws
// Error naming the file for any other.
TAnimationFormat AnimationFormatOf(const std::string& fileName);

// An animation file being made: frames of one size, each shown for the same
// time, looping forever, in the format of the name's extension (a GIF of
// 256 colours, or a lossless WebP). Frames are encoded as they come; the
// file is written under a temporary name in its folder and takes its name
// once complete, so that a failure leaves neither it nor a temporary file.
class TAnimationFile {
public:
    // Throws Error when the format is unknown; nothing is written yet.
    TAnimationFile(std::string fileName, std::int32_t frameCount, double frameSeconds);

    // The next of the frameCount frames; the first sets the size. Throws
    // Error for a frame of another size or one past the count.
    void Add(const QImage& frame);
    // Writes the file, once every frame is added. Throws Error.
    void Write();

private:
    const std::string FileName;
    const TAnimationFormat Format;
    const std::int32_t FrameCount;
    const double FrameSeconds;
    std::unique_ptr<TAnimationEncoder> Encoder;
    std::vector<std::int32_t> Ends;
    QSize Size;
    std::int32_t Added = 0;
};

// The frames as an animation file, each shown for frameSeconds. Throws
// Error when there are none, their sizes differ, the format is unknown or
// the file cannot be written.
void WriteAnimation(const std::string& fileName, const std::vector<QImage>& frames, double frameSeconds);

}  // namespace vantorel
