#include "export/AnimationEncoder.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <memory>

#include "common/Error.h"
#include "export/GifPalette.h"

namespace vantorel {
namespace {

// Makes a player show the frames again and again: a count of 0 loops forever.
constexpr char kLoopApplication[] = "NETSCAPE2.0";
constexpr std::array<GifByteType, 3> kLoopForever{1, 0, 0};

[[noreturn]] void Fail(int error) { throw Error(std::string("Cannot encode the GIF: ") + GifErrorString(error)); }

void Check(GifFileType* gif, int result) {
    if (result == GIF_ERROR) Fail(gif->Error);
}

// giflib hands the encoded bytes here, to be written all at once.
int Append(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

struct TCloseGif {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct TFreeColourMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, TFreeColourMap> PaletteMap() {
    std::array<GifColorType, kPaletteSize> colours{};
    for (std::int32_t k = 0; k < kPaletteSize; ++k) {
        const QRgb colour = GifPalette()[static_cast<std::size_t>(k)];
        colours[static_cast<std::size_t>(k)] = {static_cast<GifByteType>(qRed(colour)),
                                                static_cast<GifByteType>(qGreen(colour)),
                                                static_cast<GifByteType>(qBlue(colour))};
    }
    return std::unique_ptr<ColorMapObject, TFreeColourMap>(GifMakeMapObject(kPaletteSize, colours.data()));
}

void PutLoop(GifFileType* gif) {
    Check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    Check(gif, EGifPutExtensionBlock(gif, static_cast<int>(std::strlen(kLoopApplication)), kLoopApplication));
    Check(gif, EGifPutExtensionBlock(gif, static_cast<int>(kLoopForever.size()), kLoopForever.data()));
    Check(gif, EGifPutExtensionTrailer(gif));
}

void PutFrame(GifFileType* gif, const QImage& frame, std::int32_t delay) {
    // Each frame replaces the whole picture: what a transparent pixel
    // shows is the background, never the frame before.
    GraphicsControlBlock control{DISPOSE_BACKGROUND, false, delay, kTransparentIndex};
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    Check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()));
    const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32);
    Check(gif, EGifPutImageDesc(gif, 0, 0, pixels.width(), pixels.height(), false, nullptr));
    std::vector<GifPixelType> line(static_cast<std::size_t>(pixels.width()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) line[static_cast<std::size_t>(x)] = PaletteIndex(row[x]);
        Check(gif, EGifPutLine(gif, line.data(), pixels.width()));
    }
}

// The screen and the loop come first, then each frame as it is added.
class TGifEncoder : public TAnimationEncoder {
public:
    explicit TGifEncoder(const QSize& size) {
        int error = 0;
        Gif.reset(EGifOpen(&Bytes, Append, &error));
        if (!Gif) Fail(error);
        EGifSetGifVersion(Gif.get(), true);
        const auto palette = PaletteMap();
        Check(Gif.get(), EGifPutScreenDesc(Gif.get(), size.width(), size.height(), 8, 0, palette.get()));
        PutLoop(Gif.get());
    }

    std::int32_t TicksPerSecond() const override { return 100; }

    void Add(const QImage& frame, std::int32_t end) override {
        PutFrame(Gif.get(), frame, end - Start);
        Start = end;
    }

    std::string Finish() override {
        // Closing writes the trailer; the file is freed whether or not that fails.
        int error = 0;
        if (EGifCloseFile(Gif.release(), &error) == GIF_ERROR) Fail(error);
        return std::move(Bytes);
    }

private:
    // Before the file, which writes into it.
    std::string Bytes;
    std::unique_ptr<GifFileType, TCloseGif> Gif;
    std::int32_t Start = 0;
};

}  // namespace

std::unique_ptr<TAnimationEncoder> GifEncoder(const QSize& size) { return std::make_unique<TGifEncoder>(size); }

}  // namespace vantorel
