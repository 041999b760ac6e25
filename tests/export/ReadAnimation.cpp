#include "tests/export/ReadAnimation.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

namespace vantorel {
namespace {

// The application extension that asks for a loop, and its count of 0: forever.
bool AsksToLoopForever(const SavedImage& image) {
    for (int k = 0; k + 1 < image.ExtensionBlockCount; ++k) {
        const ExtensionBlock& name = image.ExtensionBlocks[k];
        const ExtensionBlock& data = image.ExtensionBlocks[k + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0)
            return data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

}  // namespace

TReadAnimation ReadGif(const std::string& fileName) {
    TReadAnimation read;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(fileName.c_str(), &error);
    if (gif == nullptr) {
        ADD_FAILURE() << fileName << ": " << GifErrorString(error);
        return read;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << fileName << ": " << GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return read;
    }
    read.Width = gif->SWidth;
    read.Height = gif->SHeight;
    read.LoopsForever = gif->ImageCount > 0 && AsksToLoopForever(gif->SavedImages[0]);
    for (int n = 0; n < gif->ImageCount; ++n) {
        const SavedImage& image = gif->SavedImages[n];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, n, &control);
        read.Times.push_back(control.DelayTime);
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        QImage frame(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        for (int y = 0; y < image.ImageDesc.Height; ++y)
            for (int x = 0; x < image.ImageDesc.Width; ++x) {
                const int index = image.RasterBits[y * image.ImageDesc.Width + x];
                if (index == control.TransparentColor) continue;
                const GifColorType colour = map->Colors[index];
                frame.setPixel(image.ImageDesc.Left + x, image.ImageDesc.Top + y,
                               qRgb(colour.Red, colour.Green, colour.Blue));
            }
        read.Frames.push_back(frame);
    }
    DGifCloseFile(gif, &error);
    return read;
}

TReadAnimation ReadWebp(const std::string& fileName) {
    TReadAnimation read;
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << fileName;
        return read;
    }
    const QByteArray bytes = file.readAll();
    const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    // Bytes B, G, R, A: Format_ARGB32's order.
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (decoder == nullptr) {
        ADD_FAILURE() << fileName << ": not an animated WebP libwebp reads";
        return read;
    }
    WebPAnimInfo info{};
    WebPAnimDecoderGetInfo(decoder, &info);
    read.Width = static_cast<std::int32_t>(info.canvas_width);
    read.Height = static_cast<std::int32_t>(info.canvas_height);
    read.LoopsForever = info.loop_count == 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            ADD_FAILURE() << fileName << ": a frame cannot be decoded";
            break;
        }
        read.Frames.push_back(QImage(pixels, read.Width, read.Height, QImage::Format_ARGB32).copy());
        read.Times.push_back(timestamp);
    }
    WebPAnimDecoderDelete(decoder);
    return read;
}

}  // namespace vantorel
