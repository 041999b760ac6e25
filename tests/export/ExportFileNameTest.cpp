/*
 * Checks by a table when ExportFileName appends .png: .jpg is kept, while .jpeg with four
 * characters and .p with one do not count as endings, nor does a full stop in a folder's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "export/ExportFileName.h"

namespace vantorel {
namespace {

struct NameCase {
    const char* Chosen;
    const char* Written;
};

const NameCase kNameCases[] = {
    {"curves", "curves.png"},
    {"curves.png", "curves.png"},
    {"curves.jpg", "curves.jpg"},
    {"curves.jpeg", "curves.jpeg.png"},
    {"curves.p", "curves.p.png"},
    {"/tmp/a.b/curves", "/tmp/a.b/curves.png"},
    {"abc", "abc.png"},
    {".bmp", ".bmp"},
    {"", ".png"},
};

TEST(ExportFileName, PngAppendedUnlessTheNameEndsInAFullStopAndThreeCharacters) {
    for (const NameCase& c : kNameCases) EXPECT_EQ(ExportFileName(c.Chosen), c.Written) << c.Chosen;
}

}  // namespace
}  // namespace vantorel
