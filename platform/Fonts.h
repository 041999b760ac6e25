#pragma once

#include <QFont>
#include <QString>

namespace vantorel {

// The faces the windows name are seldom installed on Linux; each comes with
// the installed face that shares its widths, so that texts keep to their
// places (a parameter's seven characters fill its 40-pixel field).
inline constexpr const char* kSansFallback = "Liberation Sans";
inline constexpr const char* kSerifFallback = "Liberation Serif";
inline constexpr const char* kMonoFallback = "Liberation Mono";

// A face by name, or its fallback where it is missing, at a size in pixels.
inline QFont Font(const char* family, const char* fallback, int pixels, bool bold) {
    QFont font;
    font.setFamilies({QString(family), QString(fallback)});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace vantorel
