#include "export/AnimationEncoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

#include "common/Error.h"

namespace vantorel {
namespace {

// Lossless effort: the frames are flat colours and sharp edges, which the
// lightest effort already packs well, and a page takes a fraction of the
// time the heavier ones take.
constexpr float kLosslessEffort = 10.0F;
constexpr int kMethod = 0;

[[noreturn]] void Fail(const std::string& why) { throw Error("Cannot encode the WebP: " + why); }

struct TDeleteEncoder {
    void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};

// A picture over the frame's own pixels, freed with it.
class TStillPicture {
public:
    explicit TStillPicture(const QImage& frame) : Pixels(frame.convertToFormat(QImage::Format_ARGB32)) {
        if (!WebPPictureInit(&Picture)) Fail("the library's version does not match");
        Picture.use_argb = 1;
        Picture.width = Pixels.width();
        Picture.height = Pixels.height();
        // Format_ARGB32 holds each pixel as the bytes B, G, R, A.
        if (!WebPPictureImportBGRA(&Picture, Pixels.constBits(), static_cast<int>(Pixels.bytesPerLine())))
            Fail("out of memory");
    }
    ~TStillPicture() { WebPPictureFree(&Picture); }
    TStillPicture(const TStillPicture&) = delete;
    TStillPicture& operator=(const TStillPicture&) = delete;

    WebPPicture Picture{};

private:
    QImage Pixels;
};

WebPConfig LosslessConfig() {
    WebPConfig config;
    if (!WebPConfigInit(&config)) Fail("the library's version does not match");
    config.lossless = 1;
    config.quality = kLosslessEffort;
    config.method = kMethod;
    config.exact = 1;
    return config;
}

// Each frame is encoded as it is added; the file is assembled at the end.
class TWebpEncoder : public TAnimationEncoder {
public:
    explicit TWebpEncoder(const QSize& size) : Config(LosslessConfig()) {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options)) Fail("the library's version does not match");
        options.anim_params.loop_count = 0;
        Encoder.reset(WebPAnimEncoderNew(size.width(), size.height(), &options));
        if (!Encoder) Fail("out of memory");
    }

    std::int32_t TicksPerSecond() const override { return 1000; }

    void Add(const QImage& frame, std::int32_t end) override {
        TStillPicture picture(frame);
        if (!WebPAnimEncoderAdd(Encoder.get(), &picture.Picture, Start, &Config))
            Fail(WebPAnimEncoderGetError(Encoder.get()));
        Start = end;
    }

    std::string Finish() override {
        // The last frame lasts until the time of the empty frame.
        if (!WebPAnimEncoderAdd(Encoder.get(), nullptr, Start, nullptr)) Fail(WebPAnimEncoderGetError(Encoder.get()));
        WebPData data;
        WebPDataInit(&data);
        if (!WebPAnimEncoderAssemble(Encoder.get(), &data)) Fail(WebPAnimEncoderGetError(Encoder.get()));
        std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
        WebPDataClear(&data);
        return bytes;
    }

private:
    const WebPConfig Config;
    std::unique_ptr<WebPAnimEncoder, TDeleteEncoder> Encoder;
    std::int32_t Start = 0;
};

}  // namespace

std::unique_ptr<TAnimationEncoder> WebpEncoder(const QSize& size) { return std::make_unique<TWebpEncoder>(size); }

}  // namespace vantorel
