#include "export/AnimationFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "export/StillTimes.h"

namespace vantorel {
namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TAnimationFormat AnimationFormatOf(const std::string& fileName) {
    const std::string extension = LowerCase(std::filesystem::path(fileName).extension().string());
    if (extension == ".gif") return TAnimationFormat::Gif;
    if (extension == ".webp") return TAnimationFormat::Webp;
    throw Error("Cannot write \"" + fileName + "\": an animation is written as a .gif or a .webp file");
}

TAnimationFile::TAnimationFile(std::string fileName, std::int32_t frameCount, double frameSeconds)
    : FileName(std::move(fileName)), Format(AnimationFormatOf(FileName)), FrameCount(frameCount),
      FrameSeconds(frameSeconds) {}

void TAnimationFile::Add(const QImage& frame) {
    const std::string subject = "Cannot write \"" + FileName + "\": ";
    if (Added == FrameCount) throw Error(subject + "more frames than " + std::to_string(FrameCount));
    if (!Encoder) {
        if (frame.isNull()) throw Error(subject + "a frame is empty");
        Size = frame.size();
        Encoder = Format == TAnimationFormat::Gif ? GifEncoder(Size) : WebpEncoder(Size);
        Ends = StillEnds(FrameCount, FrameSeconds, Encoder->TicksPerSecond());
    }
    if (frame.size() != Size) throw Error(subject + "the frames of an animation must all have one size");
    Encoder->Add(frame, Ends[static_cast<std::size_t>(Added)]);
    ++Added;
}

void TAnimationFile::Write() {
    const std::string subject = "Cannot write \"" + FileName + "\": ";
    if (Added == 0) throw Error(subject + "an animation needs frames");
    if (Added != FrameCount)
        throw Error(subject + std::to_string(Added) + " of " + std::to_string(FrameCount) + " frames were made");
    ReplaceFile(FileName, Encoder->Finish(), "Cannot write");
}

void WriteAnimation(const std::string& fileName, const std::vector<QImage>& frames, double frameSeconds) {
    TAnimationFile file(fileName, static_cast<std::int32_t>(frames.size()), frameSeconds);
    for (const QImage& frame : frames) file.Add(frame);
    file.Write();
}

}  // namespace vantorel
