#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Error.h"
#include "document/DocumentLayout.h"
#include "model/DefaultFormulas.h"

namespace vantorel {
namespace {

// All sixteen differ, so two parameters swapped or shifted by a line change the result.
const std::vector<std::string> kSixteenParameters{"0.12345", "0.23456", "0.34567", "0.45678", "0.56789", "0.67890",
                                                   "0.78901", "0.89012", "0.90123", "0.01234", "0.13579", "0.24680",
                                                   "0.35791", "0.46802", "0.57913", "0.68024"};

// The vectors are indexed unchecked: domain needs at least 4 entries and parameters at least 16.
TDocument MakeDocument(const std::string& formulas, const std::vector<std::string>& domain,
                       const std::vector<std::string>& parameters) {
    TDocument document;
    document.Fields[kFormulaField] = formulas;
    for (std::int32_t n = 0; n < kDomainFields; ++n) document.Fields[kFirstDomainField + n] = domain[n];
    for (std::int32_t n = 0; n < kParameterFields; ++n) document.Fields[kFirstParameterField + n] = parameters[n];
    return document;
}

// The last line ends with a break too. The legacy case of 16 lines relies on this adding no empty
// seventeenth line, since its error names index 16 as missing.
std::string Joined(const std::vector<std::string>& lines, const std::string& lineBreak) {
    std::string text;
    for (const std::string& line : lines) text += line + lineBreak;
    return text;
}

// Every field holds a text of its own, so that a field read from the wrong line shows.
TDocument Untouched() {
    TDocument document;
    for (std::int32_t field = 0; field < kDocumentFields; ++field) document.Fields[field] = "old" + std::to_string(field);
    return document;
}

TEST(DocumentLines, DefaultWindowGivesTheTwentyFourLines) {
    const TDocument document = MakeDocument(kDefaultFormulas, {"-2", "2", "-2", "2"}, kSixteenParameters);
    std::vector<std::string> expected{
        "KelVoru",
        "Vantorel2D",
        "version1",
        "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2; x^2-y^2-sx+ry;"
        "r cos(x+y)- sin(2 t x);q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4",
        "-2",
        "2",
        "-2",
        "2"};
    expected.insert(expected.end(), kSixteenParameters.begin(), kSixteenParameters.end());
    // The formulas' own lines, after every other.
    expected.push_back(
        "lines (x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2;\\n x^2-y^2-sx+ry;\\n"
        "r cos(x+y)- sin(2 t x);\\nq x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4");
    EXPECT_EQ(DocumentLines(document), expected);
}

TEST(DocumentLines, FieldsInTheOrderOfTheLayout) {
    TDocument document = Untouched();
    const std::vector<std::string> lines = DocumentLines(document);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDocumentLines));
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        EXPECT_EQ(lines[kHeaderLines + field], "old" + std::to_string(field));
    // Line 9 is p, line 13 the t of formula 1, line 24 the v of formula 4.
    EXPECT_EQ(FieldOfParameter({1, 1}) + kHeaderLines + 1, 9);
    EXPECT_EQ(FieldOfParameter({2, 1}) + kHeaderLines + 1, 13);
    EXPECT_EQ(FieldOfParameter({5, 3}) + kHeaderLines + 1, 24);
}

// One text tried in the formula field and in a parameter field, with the line that each must give.
struct ItemCase {
    const char* Name;
    std::string Text;
    // What a parameter field gives: line breaks vanish and nothing takes their place, so 2 and 3
    // on two lines become 23.
    std::string Line;
    // The formula text keeps its formulas apart where a line break separates them.
    std::string FormulaLine;
};

class DocumentItems : public testing::TestWithParam<ItemCase> {};

// Each field goes on one line of its own, whatever it holds.
TEST_P(DocumentItems, FieldTextBecomesOneLine) {
    TDocument document = Untouched();
    document.Fields[kFormulaField] = GetParam().Text;
    document.Fields[kFirstParameterField] = GetParam().Text;
    const std::vector<std::string> lines = DocumentLines(document);
    // A formula text of several lines has its formula-lines line too.
    const bool severalLines = GetParam().Text.find_first_of("\r\n") != std::string::npos;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDocumentLines + (severalLines ? 1 : 0)));
    EXPECT_EQ(lines[kHeaderLines + kFormulaField], GetParam().FormulaLine);
    EXPECT_EQ(lines[kHeaderLines + kFirstParameterField], GetParam().Line);
}

// In the formula field a break between two complete formulas becomes "; ", while a break after a
// plus or a semicolon adds nothing, because the formula goes on or has already ended. A text with
// nothing left, empty or only breaks, gives a single space. The NUL case passes the length 3,
// because a string built from the bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentItems,
    testing::Values(ItemCase{"Empty", "", " ", " "}, ItemCase{"LinesOfAFieldJoinedWithoutSeparator", "2\n3", "23", "2; 3"},
                    ItemCase{"TwoFormulasOnTwoLines", "sin(x)-y\ncos(x)-y", "sin(x)-ycos(x)-y", "sin(x)-y; cos(x)-y"},
                    ItemCase{"AFormulaGoingOn", "x^2+\ny^2-1", "x^2+y^2-1", "x^2+y^2-1"},
                    ItemCase{"CarriageReturns", "x;\r\ny\r", "x;y", "x;y"},
                    ItemCase{"OnlyLineBreaks", "\n\r\n", " ", " "},
                    ItemCase{"BlanksKept", "  pi/2 ", "  pi/2 ", "  pi/2 "},
                    ItemCase{"NulDropped", std::string("x\0y", 3), "xy", "xy"},
                    ItemCase{"Utf8Kept", "x\xC2\xB7y \xCF\x86", "x\xC2\xB7y \xCF\x86", "x\xC2\xB7y \xCF\x86"}),
    [](const testing::TestParamInfo<ItemCase>& testCase) { return std::string(testCase.param.Name); });

// The breaks leave no blank behind, so a, b, c and d close up, while the tab and the space stay.
TEST(StripLineBreaks, RemovesOnlyCarriageReturnsAndLineFeeds) {
    EXPECT_EQ(StripLineBreaks("a\r\nb\nc\rd\te f"), "abcd\te f");
    EXPECT_EQ(StripLineBreaks(""), "");
}

struct RoundTripCase {
    const char* Name;
    TDocument Document;
};

class DocumentRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The reader must take "\r\n" as one break: counted as two, it would put an empty line after each
// written line and shift the fields.
TEST_P(DocumentRoundTrip, ReadingTheWrittenLinesGivesEveryField) {
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        const TReadDocument read = ReadDocumentLines(TTextLines(Joined(DocumentLines(GetParam().Document), lineBreak)));
        EXPECT_EQ(read.Document, GetParam().Document) << "line break " << static_cast<int>(lineBreak[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentRoundTrip,
    testing::Values(
        RoundTripCase{"DefaultWindow",
                      MakeDocument(StripLineBreaks(kDefaultFormulas), {"-2", "2", "-2", "2"}, kSixteenParameters)},
        // The formulas come back over the lines they were typed on.
        RoundTripCase{"DefaultWindowOverItsLines", MakeDocument(kDefaultFormulas, {"-2", "2", "-2", "2"}, kSixteenParameters)},
        RoundTripCase{"LinesBackslashesAndCarriageReturns",
                      MakeDocument("x^2+\n  y^2=1\r\n\\ y=x\n\nsin(x)\n", {"-2", "2", "-2", "2"}, kSixteenParameters)},
        RoundTripCase{"LinesWithLooksAndRanges",
                      [] {
                          TDocument document =
                              MakeDocument("x^2+y^2=1\ny=t x", {"-2", "2", "-2", "2"}, kSixteenParameters);
                          document.Looks[1].Shown = false;
                          document.Ranges[0] = TRangeTexts{"0", "2pi", ""};
                          return document;
                      }()},
        RoundTripCase{"ConstantFormulas",
                      MakeDocument("sin(p x) - y; x^2 + t", {"-pi", "pi/2", "-sqrt(2)", "2e"},
                                   {"pi/2", "-1", "2^10", "3,5", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                    "cos(pi/sqrt(5))", "-0.0001"})},
        RoundTripCase{"EqualScales",
                      [] {
                          TDocument document = MakeDocument("x^2+y^2-1", {"-3", "3", "-1", "1"}, kSixteenParameters);
                          document.EqualScales = true;
                          return document;
                      }()},
        RoundTripCase{"Utf8AndBlanks",
                      MakeDocument("  x\xC2\xB2 + y \xE2\x80\x94 \xF0\x9F\x99\x82  ", {" -2", "2 ", "\t-2", "2"},
                                   kSixteenParameters)}),
    [](const testing::TestParamInfo<RoundTripCase>& testCase) { return std::string(testCase.param.Name); });

// The lock of the scales is a choice of version 2, written after the
// ranges; a document without it, of either version, opens unlocked.
TEST(DocumentLines, TheLockOfTheScalesIsTheLastLine) {
    TDocument document = MakeDocument("x^2+y^2-1", {"-3", "3", "-1", "1"}, kSixteenParameters);
    EXPECT_FALSE(ReadDocumentLines(TTextLines(Joined(DocumentLines(document), "\n"))).Document.EqualScales);
    document.EqualScales = true;
    const std::vector<std::string> lines = DocumentLines(document);
    EXPECT_EQ(lines[2], kLooksVersionLine);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLooksDocumentLines + 1));
    EXPECT_EQ(lines.back(), "scales 1:1");
    document.Looks[0].Shown = false;
    document.EqualScales = false;
    EXPECT_FALSE(ReadDocumentLines(TTextLines(Joined(DocumentLines(document), "\n"))).Document.EqualScales);
}

// The formula line edited by hand, as a build that writes no formula-lines
// line leaves it, wins over the formula-lines line.
TEST(DocumentLines, AFormulaLineThatTheLinesDoNotJoinToStaysAsItIs) {
    std::vector<std::string> lines = DocumentLines(MakeDocument("x\ny", {"-2", "2", "-2", "2"}, kSixteenParameters));
    ASSERT_EQ(lines.back(), "lines x\\ny");
    EXPECT_EQ(ReadDocumentLines(TTextLines(Joined(lines, "\n"))).Document.Fields[kFormulaField], "x\ny");
    lines[kHeaderLines + kFormulaField] = "x; y-1";
    EXPECT_EQ(ReadDocumentLines(TTextLines(Joined(lines, "\n"))).Document.Fields[kFormulaField], "x; y-1");
}

// Comes from DocumentLines, so the header and the 21 fields are exactly what the writer makes, 24
// lines in all.
std::vector<std::string> CurrentLayout() {
    return DocumentLines(MakeDocument("x^2+y^2-1", {"-3", "3", "-1", "1"}, kSixteenParameters));
}

// A legacy file: the formula, the domain, eight lines nobody reads, p, q, r, s.
std::vector<std::string> LegacyLayout() {
    return {"x^2+y^2-1", "-3", "3", "-1", "1", "a", "b", "c", "d", "e", "f", "g", "h", "0.5", "1.5", "2.5", "3.5"};
}

// Cuts its own copy. A count above the number of lines would add empty lines instead, so callers
// pass a smaller one.
std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t count) {
    lines.resize(count);
    return lines;
}

std::vector<std::string> WithLine(std::vector<std::string> lines, std::size_t index, const std::string& line) {
    lines[index] = line;
    return lines;
}

// What a read gives: every field and the line each came from, or an error
// and nothing.
struct ReadCase {
    const char* Name;
    std::vector<std::string> Lines;
    // One entry for each field, or empty where an error is expected.
    std::vector<std::string> Expected;
    // The exact message, or empty when the read must succeed.
    std::string Error;
};

class ReadDocumentLinesCases : public testing::TestWithParam<ReadCase> {};

// The error text stays empty when nothing is thrown, so one comparison catches both an unexpected
// failure and a missing one. After an expected failure there are no fields to compare and the test
// ends early.
TEST_P(ReadDocumentLinesCases, ReadsEveryFieldOfTheLayoutOrNothing) {
    const ReadCase& c = GetParam();
    TReadDocument read;
    std::string error;
    try {
        read = ReadDocumentLines(TTextLines(Joined(c.Lines, "\n")));
    } catch (const Error& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.Error);
    if (!c.Error.empty()) return;
    ASSERT_EQ(c.Expected.size(), static_cast<std::size_t>(kDocumentFields));
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        EXPECT_EQ(read.Document.Fields[field], c.Expected[field]) << "field " << field;
}

const std::vector<std::string> kCurrentFields{
    "x^2+y^2-1", "-3",      "3",       "-1",      "1",       "0.12345", "0.23456", "0.34567", "0.45678", "0.56789", "0.67890",
    "0.78901",   "0.89012", "0.90123", "0.01234", "0.13579", "0.24680", "0.35791", "0.46802", "0.57913", "0.68024"};
// Nine fields come from the file: the formula, the domain and p to s. The other twelve, t, u and v
// of four formulas, have no line in the legacy layout and read as "0".
const std::vector<std::string> kLegacyFields{"x^2+y^2-1", "-3", "3", "-1", "1", "0.5", "1.5", "2.5", "3.5", "0", "0",
                                             "0",         "0",  "0", "0",  "0", "0",   "0",   "0",   "0",   "0"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDocumentLinesCases,
    testing::Values(
        ReadCase{"CurrentLayout", CurrentLayout(), kCurrentFields, ""},
        ReadCase{"TrailingLinesIgnored", [] { auto l = CurrentLayout(); l.push_back("more"); return l; }(),
                 kCurrentFields, ""},
        ReadCase{"UnknownVersionRefused", WithLine(CurrentLayout(), 2, "version3"), {},
                 "line 3 is \"version3\"; this program reads \"version1\" and \"version2\" documents"},
        ReadCase{"VersionInOtherCaseRefused", WithLine(CurrentLayout(), 2, "Version1"), {},
                 "line 3 is \"Version1\"; this program reads \"version1\" and \"version2\" documents"},
        ReadCase{"ShortCurrentLayout", FirstLines(CurrentLayout(), 10), {}, "List index (10) out of bounds"},
        ReadCase{"HeaderOnlyTwoLines", FirstLines(CurrentLayout(), 2), {}, "List index (2) out of bounds"},
        ReadCase{"LegacySeventeenLines", LegacyLayout(), kLegacyFields, ""},
        ReadCase{"LegacySixteenLines", FirstLines(LegacyLayout(), 16), {}, "List index (16) out of bounds"},
        ReadCase{"OtherSecondLineReadAsLegacy",
                 WithLine(WithLine(LegacyLayout(), 0, "KelVoru"), 1, "Vantorel3D"),
                 [] { auto f = kLegacyFields; f[0] = "KelVoru"; f[1] = "Vantorel3D"; return f; }(), ""},
        ReadCase{"SignatureComparedInItsCase", WithLine(LegacyLayout(), 0, "kelvoru"),
                 [] { auto f = kLegacyFields; f[0] = "kelvoru"; return f; }(), ""},
        ReadCase{"EmptyFile", {}, {}, "List index (0) out of bounds"},
        ReadCase{"SignatureAlone", {"KelVoru"}, {}, "List index (1) out of bounds"}),
    [](const testing::TestParamInfo<ReadCase>& testCase) { return std::string(testCase.param.Name); });

TEST(ReadDocumentLines, TellsTheLineEachFieldCameFrom) {
    const TReadDocument current = ReadDocumentLines(TTextLines(Joined(CurrentLayout(), "\n")));
    for (std::int32_t field = 0; field < kDocumentFields; ++field) EXPECT_EQ(current.LineOf[field], field + 4);
    const TReadDocument legacy = ReadDocumentLines(TTextLines(Joined(LegacyLayout(), "\n")));
    const std::vector<std::int32_t> legacyLines{1, 2, 3, 4, 5, 14, 15, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        EXPECT_EQ(legacy.LineOf[field], legacyLines[field]) << field;
}

TEST(ParameterFields, AddressesAndFieldsCorrespond) {
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field)
        EXPECT_EQ(FieldOfParameter(ParameterOfField(field)), field);
    // The loop above would also pass if both functions shared a wrong order, so two addresses are
    // pinned. {3, 2} comes after the four of group 1, the three of group 2 and one of its own
    // group: offset 8.
    EXPECT_EQ(FieldOfParameter({1, 4}), kFirstParameterField + 3);
    EXPECT_EQ(FieldOfParameter({3, 2}), kFirstParameterField + 8);
}

}  // namespace
}  // namespace vantorel
