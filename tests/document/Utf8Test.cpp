/*
 * Runs IsValidUtf8 over a table of well-formed and broken byte strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Utf8.h"

namespace vantorel {
namespace {

struct Utf8Case {
    const char* Name;
    std::string Bytes;
    bool Valid;
};

// The upper limit is tried from both sides: F4 8F BF BF is U+10FFFF, the last code point, and F4
// 90 80 80 would be the next. The overlong cases spell the slash, 2F, in two and three bytes; ED
// A0 80 would be the surrogate D800.
TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ascii", "x^2+y^2-1;\t\r\n", true},
        {"two bytes", "\xC2\xB2", true},
        {"three bytes", "\xE2\x80\x94", true},
        {"four bytes", "\xF0\x9F\x99\x82", true},
        {"largest code point", "\xF4\x8F\xBF\xBF", true},
        {"stray continuation", "\x80", false},
        {"latin-1 byte", "x\xB2", false},
        {"truncated", "\xE2\x80", false},
        {"interrupted", "\xE2x\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond the last code point", "\xF4\x90\x80\x80", false},
        {"invalid lead", "\xFF", false},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << c.Name;
}

}  // namespace
}  // namespace vantorel
