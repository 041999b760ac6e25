#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentLayout.h"
#include "document/DocumentLooks.h"
#include "tests/support/MessageOf.h"
#include "tests/document/TemporaryFolder.h"

namespace vantorel {
namespace {

TDocument SampleDocument() {
    TDocument document;
    document.Fields[kFormulaField] = "x^2+y^2-1; x-y";
    for (std::int32_t n = 0; n < kDomainFields; ++n) document.Fields[kFirstDomainField + n] = n % 2 ? "2" : "-2";
    for (std::int32_t n = 0; n < kParameterFields; ++n) document.Fields[kFirstParameterField + n] = "0.5";
    return document;
}

TDocument WithLooks(const TFormulaLooks& looks) {
    TDocument document = SampleDocument();
    document.Looks = looks;
    return document;
}

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A document that chooses nothing is the version 1 document, line for line,
// that builds without looks write and read.
TEST(DocumentLooks, NothingChosenWritesTheVersionOneBytes) {
    TTemporaryFolder folder;
    const std::string name = folder.File("plain.vtl");
    WriteDocument(name, WithLooks(TFormulaLooks{}));
    std::vector<std::string> expected{"KelVoru", "Vantorel2D", "version1", "x^2+y^2-1; x-y", "-2", "2", "-2", "2"};
    expected.insert(expected.end(), kParameterFields, "0.5");
    ASSERT_EQ(expected.size(), 24u);
    EXPECT_EQ(ReadBytes(name), Text(expected));
}

struct LooksCase {
    const char* Name;
    TFormulaLooks Looks;
    std::vector<std::string> LookLines;
};

class ChosenLooks : public testing::TestWithParam<LooksCase> {};

// Any choice makes a version 2 document: the 24 lines with the version
// raised, then a line per formula.
TEST_P(ChosenLooks, AreWrittenAfterTheFieldsOfAVersionTwoDocument) {
    const std::vector<std::string> lines = DocumentLines(WithLooks(GetParam().Looks));
    std::vector<std::string> expected = DocumentLines(SampleDocument());
    expected[2] = "version2";
    expected.insert(expected.end(), GetParam().LookLines.begin(), GetParam().LookLines.end());
    EXPECT_EQ(lines, expected);
}

TEST_P(ChosenLooks, ReadBackAsTheyWereWritten) {
    TTemporaryFolder folder;
    const std::string name = folder.File("chosen.vtl");
    WriteDocument(name, WithLooks(GetParam().Looks));
    EXPECT_EQ(ReadDocument(name), WithLooks(GetParam().Looks));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLooks,
    testing::Values(
        LooksCase{"OneColour",
                  {{{0xFF12AB34u, true}, {}, {}, {}}},
                  {"#12ab34 shown", "default shown", "default shown", "default shown"}},
        LooksCase{"OneHidden", {{{}, {}, {std::nullopt, false}, {}}},
                  {"default shown", "default shown", "default hidden", "default shown"}},
        LooksCase{"BlackAndWhiteHidden",
                  {{{0xFF000000u, false}, {0xFFFFFFFFu, true}, {}, {0xFF00AF00u, true}}},
                  {"#000000 hidden", "#ffffff shown", "default shown", "#00af00 shown"}},
        // A colour chosen equal to today's screen colour is still a choice:
        // the page would otherwise draw formula 1 in its own pink.
        LooksCase{"ChosenEqualToTheDefault", {{{FunctionColor32[1], true}, {}, {}, {}}},
                  {"#dd00ff shown", "default shown", "default shown", "default shown"}}),
    [](const testing::TestParamInfo<LooksCase>& testCase) { return std::string(testCase.param.Name); });

struct LookLineCase {
    const char* Name;
    std::string Line;
    TFormulaLook Look;
};

class LookLines : public testing::TestWithParam<LookLineCase> {};

TEST_P(LookLines, ReadAsWritten) { EXPECT_EQ(ReadLookLine(GetParam().Line, 25, 1), GetParam().Look); }

INSTANTIATE_TEST_SUITE_P(Cases, LookLines,
                         testing::Values(LookLineCase{"Lower", "#ff8000 shown", {0xFFFF8000u, true}},
                                         LookLineCase{"Upper", "#FF8000 hidden", {0xFFFF8000u, false}},
                                         LookLineCase{"Blanks", "  default \t hidden  ", {std::nullopt, false}},
                                         LookLineCase{"TabBetweenTheWords", "#00000a\tshown", {0xFF00000Au, true}}),
                         [](const testing::TestParamInfo<LookLineCase>& c) { return std::string(c.param.Name); });

struct BadLookCase {
    const char* Name;
    // 0-based line of the document replaced by Text.
    std::int32_t Line;
    std::string Text;
    std::string Reason;
};

class BadLookLine : public testing::TestWithParam<BadLookCase> {};

// A version 2 document with a bad look line is refused, naming the line
// and the field, like a bad value.
TEST_P(BadLookLine, IsRefusedNamingItsLineAndField) {
    TTemporaryFolder folder;
    const std::string name = folder.File("bad.vtl");
    std::vector<std::string> lines = DocumentLines(WithLooks({{{0xFF102030u, true}, {}, {}, {}}}));
    lines[static_cast<std::size_t>(GetParam().Line)] = GetParam().Text;
    WriteBytes(name, Text(lines));
    EXPECT_EQ(MessageOf([&] { ReadDocument(name); }), "Cannot open \"" + name + "\": " + GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLookLine,
    testing::Values(
        BadLookCase{"ShortColour", 24, "#12345 shown",
                    "line 25 (colour of formula 1): \"#12345\" is not a colour such as #ff8000 or default"},
        BadLookCase{"NotHex", 25, "#12345g shown",
                    "line 26 (colour of formula 2): \"#12345g\" is not a colour such as #ff8000 or default"},
        BadLookCase{"ColourName", 26, "red shown",
                    "line 27 (colour of formula 3): \"red\" is not a colour such as #ff8000 or default"},
        BadLookCase{"Empty", 27, "", "line 28 (colour of formula 4): \"\" is not a colour such as #ff8000 or default"},
        BadLookCase{"NoVisibility", 27, "default",
                    "line 28 (visibility of formula 4): \"\" is neither shown nor hidden"},
        BadLookCase{"MisspeltVisibility", 24, "#102030 shwn",
                    "line 25 (visibility of formula 1): \"shwn\" is neither shown nor hidden"},
        BadLookCase{"VisibilityInCapitals", 25, "default Hidden",
                    "line 26 (visibility of formula 2): \"Hidden\" is neither shown nor hidden"},
        BadLookCase{"WordAfterVisibility", 26, "default shown twice",
                    "line 27 (visibility of formula 3): \"shown twice\" is neither shown nor hidden"}),
    [](const testing::TestParamInfo<BadLookCase>& testCase) { return std::string(testCase.param.Name); });

TEST(DocumentLooks, AShortVersionTwoDocumentNamesItsLength) {
    TTemporaryFolder folder;
    const std::string name = folder.File("short.vtl");
    std::vector<std::string> lines = DocumentLines(WithLooks({{{}, {std::nullopt, false}, {}, {}}}));
    lines.resize(26);
    WriteBytes(name, Text(lines));
    EXPECT_EQ(MessageOf([&] { ReadDocument(name); }),
              "Cannot open \"" + name + "\": it ends after line 26; a document has 28 lines.");
}

// Lines after a version 1 document's 24 were never read, and are not now.
TEST(DocumentLooks, AVersionOneDocumentReadsWithDefaultLooksWhateverFollows) {
    TTemporaryFolder folder;
    const std::string name = folder.File("old.vtl");
    std::vector<std::string> lines = DocumentLines(SampleDocument());
    lines.insert(lines.end(), {"#123456 hidden", "nonsense"});
    WriteBytes(name, Text(lines));
    EXPECT_EQ(ReadDocument(name), SampleDocument());
}

}  // namespace
}  // namespace vantorel
