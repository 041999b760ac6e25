#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentLayout.h"
#include "document/DocumentRanges.h"
#include "tests/support/MessageOf.h"
#include "tests/document/TemporaryFolder.h"

namespace vantorel {
namespace {

TDocument SampleDocument() {
    TDocument document;
    document.Fields[kFormulaField] = "x^2+y^2-t";
    for (std::int32_t n = 0; n < kDomainFields; ++n) document.Fields[kFirstDomainField + n] = n % 2 ? "2" : "-2";
    for (std::int32_t n = 0; n < kParameterFields; ++n) document.Fields[kFirstParameterField + n] = "1";
    return document;
}

// A range makes a version 2 document: the look lines, then a line a range
// in the parameters' list order, and it reads back as it was written.
TEST(DocumentRanges, AreWrittenAfterTheLookLinesAndReadBack) {
    TDocument document = SampleDocument();
    document.Ranges[static_cast<std::size_t>(ListPosition({3, 2}))] = TRangeTexts{"-1", "1", ""};
    document.Ranges[static_cast<std::size_t>(ListPosition({1, 1}))] = TRangeTexts{"0", "2pi", "pi / 8"};
    const std::vector<std::string> lines = DocumentLines(document);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[2], "version2");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 24, lines.end()),
              (std::vector<std::string>{"default shown", "default shown", "default shown", "default shown",
                                        "range p 0; 2pi; pi / 8", "range u2 -1; 1; "}));
    TTemporaryFolder folder;
    WriteDocument(folder.File("ranges.vtl"), document);
    EXPECT_EQ(ReadDocument(folder.File("ranges.vtl")), document);
}

TEST(DocumentRanges, ADocumentWithoutRangesStaysVersionOne) {
    const std::vector<std::string> lines = DocumentLines(SampleDocument());
    EXPECT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[2], "version1");
}

TEST(DocumentRanges, BadRangeLinesAreRefusedNamingTheirLine) {
    TDocument document = SampleDocument();
    document.Ranges[0] = TRangeTexts{"0", "1", ""};
    const struct {
        std::vector<std::string> extra;
        std::string reason;
    } cases[] = {
        {{"range w 0; 1; "}, "line 30 (range): \"range w 0; 1; \" names no parameter"},
        {{"ranges p 0; 1; "}, "line 30 (range): \"ranges p 0; 1; \" is no range line such as \"range t1 0; 2pi; pi/8\""},
        {{"range q 0; 1"}, "line 30 (range): \"range q 0; 1\" does not hold a minimum, a maximum and a step, each ended by \";\""},
        {{"range q 1; 0; "}, "line 30 (range of q): The minimum of a range must be less than its maximum"},
        {{"range t1 0; 1; 1/0"}, "line 30 (range of t1): Step: The value is not defined"},
        {{"", "range p 0; 2; "}, "line 31 (range of p): the parameter has a range already"},
    };
    TTemporaryFolder folder;
    const std::string name = folder.File("bad.vtl");
    for (const auto& c : cases) {
        std::vector<std::string> lines = DocumentLines(document);
        lines.insert(lines.end(), c.extra.begin(), c.extra.end());
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        WriteBytes(name, text);
        EXPECT_EQ(MessageOf([&] { ReadDocument(name); }), "Cannot open \"" + name + "\": " + c.reason) << c.reason;
    }
}

}  // namespace
}  // namespace vantorel
