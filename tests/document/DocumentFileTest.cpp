#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentLayout.h"
#include "tests/document/FileSizeLimit.h"
#include "tests/support/MessageOf.h"
#include "tests/document/TemporaryFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The formula carries multi-byte UTF-8 characters and a semicolon, and the parameters differ from
// one another (0.10000, 0.10001, ...), so that a lost, altered or swapped one shows in a
// comparison. The domain mixes a plain number with an expression.
TDocument SampleDocument() {
    TDocument document;
    document.Fields[kFormulaField] = "x^2 + y^2 - p; sin(t x) - y \xE2\x80\x94 \xCF\x86";
    for (std::int32_t n = 0; n < kDomainFields; ++n) document.Fields[kFirstDomainField + n] = n % 2 ? "pi/2" : "-2";
    for (std::int32_t n = 0; n < kParameterFields; ++n)
        document.Fields[kFirstParameterField + n] = "0." + std::to_string(10000 + n);
    return document;
}

// Every field holds a text of its own, so that any change shows.
TDocument Untouched() {
    TDocument document;
    for (std::int32_t field = 0; field < kDocumentFields; ++field) document.Fields[field] = "old" + std::to_string(field);
    return document;
}

// Relative paths of everything below the folder, the contents of subfolders included, so that a
// leftover file shows by name. A set, because directory iteration has no fixed order.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// The sample document as file text, for tests that put bytes of their own before or after it.
std::string CurrentLayoutText() {
    std::string text;
    for (const std::string& line : DocumentLines(SampleDocument())) text += line + "\n";
    return text;
}

TEST(WriteDocument, WritesTheLinesEachEndedByLineFeed) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    WriteDocument(name, SampleDocument());
    // Built from DocumentLines, so this pins the order and the line ends of the file, not the
    // layout itself.
    std::string expected;
    for (const std::string& line : DocumentLines(SampleDocument())) expected += line + "\n";
    EXPECT_EQ(ReadBytes(name), expected);
}

TEST(WriteDocument, ReadingTheFileGivesEveryField) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    WriteDocument(name, SampleDocument());
    const TDocument read = ReadDocument(name);
    EXPECT_EQ(read, SampleDocument());
}

TEST(WriteDocument, ReplacesAnEarlierFileAndLeavesNothingElse) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    WriteBytes(name, std::string(5000, 'x'));
    WriteDocument(name, SampleDocument());
    const TDocument read = ReadDocument(name);
    EXPECT_EQ(read, SampleDocument());
    // A temporary file left beside the document would appear here as a second entry.
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"curve.vtl"});
}

// The permission bits with the set-ID and sticky bits. The mask strips the file type, so that a
// regular file gives 0644 and not 0100644.
mode_t ModeOf(const std::string& name) {
    struct stat status {};
    EXPECT_EQ(::stat(name.c_str(), &status), 0);
    return status.st_mode & 07777;
}

TEST(WriteDocument, NewFileGetsTheUsualModeAndAReplacedFileKeepsItsOwn) {
    TTemporaryFolder folder;
    // The mask belongs to the whole process, so it is set to a known value here and put back after
    // the last check. With 022 a file created with 0666 ends up as 0644.
    const mode_t mask = ::umask(022);
    const std::string fresh = folder.File("fresh.vtl");
    WriteDocument(fresh, SampleDocument());
    EXPECT_EQ(ModeOf(fresh), 0644u);

    const std::string kept = folder.File("kept.vtl");
    WriteBytes(kept, "old");
    // 0640 differs from the 0644 a new file gets under this mask, so a replacement that took the
    // mode of a new file would be noticed.
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    WriteDocument(kept, SampleDocument());
    EXPECT_EQ(ModeOf(kept), 0640u);
    ::umask(mask);
}

TEST(WriteDocument, ThroughASymbolicLinkReplacesTheFileItNames) {
    TTemporaryFolder folder;
    fs::create_directory(folder.Path / "real");
    const std::string target = folder.File("real/curve.vtl");
    WriteBytes(target, "old");
    const std::string link = folder.File("link.vtl");
    fs::create_symlink(target, link);
    WriteDocument(link, SampleDocument());
    // A rename onto the link's own path would turn the link into a plain file, so the link is
    // checked as well as the content of its target.
    EXPECT_TRUE(fs::is_symlink(link));
    const TDocument read = ReadDocument(target);
    EXPECT_EQ(read, SampleDocument());
}

TEST(WriteDocument, ThroughADanglingOrRelativeLinkWritesTheFileItNames) {
    TTemporaryFolder folder;
    fs::create_directory(folder.Path / "real");
    const std::string link = folder.File("link.vtl");
    // A chain of two links, the last one relative and naming no file yet.
    fs::create_symlink("real/curve.vtl", folder.Path / "middle.vtl");
    // link.vtl leads to middle.vtl, whose relative text counts from the folder that holds
    // middle.vtl, not from the working directory. A save that took the wrong base would look for
    // the folder real elsewhere.
    fs::create_symlink(folder.Path / "middle.vtl", link);
    WriteDocument(link, SampleDocument());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(folder.Path / "middle.vtl"));
    const TDocument read = ReadDocument(folder.File("real/curve.vtl"));
    EXPECT_EQ(read, SampleDocument());
    // Nothing else beside the links or the document.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), {}), 3);
    // The three entries above are link.vtl, middle.vtl and the folder real. In real only curve.vtl
    // may stand, so no temporary file stayed next to the target either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path / "real"), {}), 1);
}

TEST(WriteDocument, ALinkLoopFails) {
    TTemporaryFolder folder;
    const std::string link = folder.File("loop.vtl");
    fs::create_symlink("loop.vtl", link);
    EXPECT_EQ(MessageOf([&] { WriteDocument(link, SampleDocument()); }),
              "Cannot save \"" + link + "\": Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST(WriteDocument, AFifoIsRefusedAndStaysAsItWas) {
    TTemporaryFolder folder;
    const std::string name = folder.File("pipe.vtl");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    EXPECT_EQ(MessageOf([&] { WriteDocument(name, SampleDocument()); }), "Cannot save \"" + name + "\": Not a regular file");
    EXPECT_TRUE(fs::is_fifo(name));
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"pipe.vtl"});
}

TEST(WriteDocument, ADeviceIsRefused) {
    EXPECT_EQ(MessageOf([&] { WriteDocument("/dev/null", SampleDocument()); }),
              "Cannot save \"/dev/null\": Not a regular file");
}

// A save killed before its rename leaves its temporary file; the next save
// of the same document takes it over instead of adding one more.
TEST(WriteDocument, TheTemporaryFileOfAnInterruptedSaveDoesNotPileUp) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    // The name a save gives its temporary file: a dot, the document's name and ".saving". Were
    // another name used, this file would stay and the listing below would hold two entries.
    WriteBytes(folder.File(".curve.vtl.saving"), "half a document");
    WriteDocument(name, SampleDocument());
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"curve.vtl"});
    const TDocument read = ReadDocument(name);
    EXPECT_EQ(read, SampleDocument());
}

TEST(WriteDocument, AFieldLongerThanADocumentOpensIsNotWritten) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    TDocument document = SampleDocument();
    document.Fields[kFirstParameterField] = std::string(kMaxFieldText + 1, '1');
    EXPECT_EQ(MessageOf([&] { WriteDocument(name, document); }),
              "Cannot save \"" + name + "\": line 9 would be longer than 4096 characters");
    document.Fields[kFirstParameterField] = "1";
    document.Fields[kFormulaField] = std::string(kMaxFormulaText + 1, 'x');
    EXPECT_EQ(MessageOf([&] { WriteDocument(name, document); }),
              "Cannot save \"" + name + "\": line 4 would be longer than 65536 characters");
    EXPECT_TRUE(Entries(folder.Path).empty());
}

TEST(WriteDocument, FailedWriteLeavesTheOldFileByteForByte) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    const std::string old = "KelVoru\nVantorel2D\nversion1\nthe old document\n";
    WriteBytes(name, old);
    std::string error;
    {
        const TFileSizeLimit limit(16);
        error = MessageOf([&] { WriteDocument(name, SampleDocument()); });
    }
    EXPECT_EQ(error, "Cannot save \"" + name + "\": File too large");
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"curve.vtl"});
}

TEST(WriteDocument, FolderInTheWayFailsAndStaysAsItWas) {
    TTemporaryFolder folder;
    fs::create_directory(folder.Path / "curve.vtl");
    WriteBytes(folder.File("curve.vtl/inside"), "kept");
    const std::string name = folder.File("curve.vtl");
    EXPECT_EQ(MessageOf([&] { WriteDocument(name, SampleDocument()); }), "Cannot save \"" + name + "\": Is a directory");
    EXPECT_EQ(ReadBytes(folder.File("curve.vtl/inside")), "kept");
    EXPECT_EQ(Entries(folder.Path), (std::set<std::string>{"curve.vtl", "curve.vtl/inside"}));
}

TEST(WriteDocument, MissingFolderFails) {
    TTemporaryFolder folder;
    const std::string name = folder.File("nowhere/curve.vtl");
    EXPECT_EQ(MessageOf([&] { WriteDocument(name, SampleDocument()); }),
              "Cannot save \"" + name + "\": No such file or directory");
    EXPECT_TRUE(Entries(folder.Path).empty());
}

TEST(ReadDocument, SkipsAByteOrderMark) {
    TTemporaryFolder folder;
    const std::string name = folder.File("marked.vtl");
    // U+FEFF in UTF-8. Left in place, these three bytes would become part of the first line, which
    // would then differ from the signature. The lines below end in CR LF, where a save writes LF,
    // so that break is covered as well.
    std::string content = "\xEF\xBB\xBF";
    for (const std::string& line : DocumentLines(SampleDocument())) content += line + "\r\n";
    WriteBytes(name, content);
    const TDocument read = ReadDocument(name);
    EXPECT_EQ(read, SampleDocument());
}

TEST(ReadDocument, TheLargestDocumentIsRead) {
    TTemporaryFolder folder;
    const std::string name = folder.File("long.vtl");
    // Lines after the layout's are not read, however many there are.
    std::string content = CurrentLayoutText();
    while (content.size() + 1000 <= kMaxDocumentBytes) content += std::string(999, 'x') + "\n";
    // The loop stops with fewer than 1000 bytes to go, and this last line without a break fills
    // the file to exactly kMaxDocumentBytes. One byte more is the case Huge of RefusedFiles.
    content += std::string(kMaxDocumentBytes - content.size(), 'x');
    WriteBytes(name, content);
    const TDocument read = ReadDocument(name);
    EXPECT_EQ(read, SampleDocument());
}

struct ShortCase {
    // Becomes part of the test's name, so it must be unique within its list and hold only letters,
    // digits and underscores. The same holds for the other case types.
    const char* Name;
    std::size_t Lines;
};

class ShortDocuments : public testing::TestWithParam<ShortCase> {};

// The message says where the file ends, not which line the reading missed.
TEST_P(ShortDocuments, SayWhereTheyEnd) {
    TTemporaryFolder folder;
    const std::string name = folder.File("short.vtl");
    const std::vector<std::string> lines = DocumentLines(SampleDocument());
    std::string content;
    for (std::size_t k = 0; k < GetParam().Lines; ++k) content += lines[k] + "\n";
    WriteBytes(name, content);
    TDocument read = Untouched();
    EXPECT_EQ(MessageOf([&] { read = ReadDocument(name); }),
              "Cannot open \"" + name + "\": it ends after line " + std::to_string(GetParam().Lines) +
                  "; a document has 24 lines.");
}

// The counts sit at the edges: nothing at all, a header broken off, a full header without fields,
// and all but the last line.
INSTANTIATE_TEST_SUITE_P(Cases, ShortDocuments,
                         testing::Values(ShortCase{"Empty", 0}, ShortCase{"SignatureOnly", 1},
                                         ShortCase{"HeaderOnly", 3}, ShortCase{"OneLineShort", 23}),
                         [](const testing::TestParamInfo<ShortCase>& testCase) { return std::string(testCase.param.Name); });

struct LongLineCase {
    const char* Name;
    std::int32_t Field;
    std::size_t Length;
    // Whether a line of this length is still accepted.
    bool Read;
};

class LongLines : public testing::TestWithParam<LongLineCase> {};

TEST_P(LongLines, AreRefusedBeyondTheirFieldsLimit) {
    const LongLineCase& c = GetParam();
    TTemporaryFolder folder;
    const std::string name = folder.File("long.vtl");
    TDocument document = SampleDocument();
    // Written as a hand or another program might, for a save refuses it too.
    std::vector<std::string> lines = DocumentLines(document);
    // A number in a value field, so that only its length is at fault.
    document.Fields[c.Field] = c.Field == kFormulaField ? std::string(c.Length, '1') : "0." + std::string(c.Length - 2, '1');
    lines[kHeaderLines + c.Field] = document.Fields[c.Field];
    std::string content;
    for (const std::string& line : lines) content += line + "\n";
    WriteBytes(name, content);
    TDocument read = Untouched();
    const std::string error = MessageOf([&] { read = ReadDocument(name); });
    if (c.Read) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(read, document);
    } else {
        EXPECT_EQ(error, "Cannot open \"" + name + "\": line " + std::to_string(kHeaderLines + c.Field + 1) +
                             " is longer than " + std::to_string(FieldLimit(c.Field)) + " characters");
    }
}

// Lengths at a limit and one past it catch a comparison that is off by one. The parameter of
// 900000 characters must be refused for its own length, with its line named, and not for the size
// of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongLines,
    testing::Values(LongLineCase{"FormulaAtItsLimit", kFormulaField, kMaxFormulaText, true},
                    LongLineCase{"FormulaBeyond", kFormulaField, kMaxFormulaText + 1, false},
                    LongLineCase{"ParameterAtItsLimit", kFirstParameterField, kMaxFieldText, true},
                    LongLineCase{"NineHundredThousandDigitParameter", kFirstParameterField + 3, 900000, false},
                    LongLineCase{"DomainBeyond", kFirstDomainField, kMaxFieldText + 1, false}),
    [](const testing::TestParamInfo<LongLineCase>& testCase) { return std::string(testCase.param.Name); });

// The lines as file text, with line `index`, counted from 0, replaced by the given text. An index
// beyond the last line changes nothing.
std::string WithLine(const std::vector<std::string>& lines, std::size_t index, const std::string& text) {
    std::string content;
    for (std::size_t k = 0; k < lines.size(); ++k) content += (k == index ? text : lines[k]) + "\n";
    return content;
}

std::vector<std::string> LegacyLines() {
    std::vector<std::string> lines{"x^2+y^2-1", "-3", "3", "-1", "1"};
    lines.resize(13, "ignored");
    for (const char* value : {"0.5", "1.5", "2.5", "3.5"}) lines.push_back(value);
    return lines;
}

struct OneLineCase {
    const char* Name;
    // Chooses the file to change: LegacyLines when set, otherwise the sample document.
    bool Legacy;
    std::size_t Line;  // 0-based
    const char* Text;
    const char* Reason;  // empty when the document is read
};

class OneLineChanged : public testing::TestWithParam<OneLineCase> {};

// A document is read whole or not at all. Blanks after a header line are
// harmless; any other header is never read as something else. A field the
// window would refuse fails the read and names its line and its field.
TEST_P(OneLineChanged, IsReadOrRefusedNamingTheLine) {
    const OneLineCase& c = GetParam();
    TTemporaryFolder folder;
    const std::string name = folder.File("changed.vtl");
    WriteBytes(name, WithLine(c.Legacy ? LegacyLines() : DocumentLines(SampleDocument()), c.Line, c.Text));
    TDocument read;
    const std::string error = MessageOf([&] { read = ReadDocument(name); });
    EXPECT_EQ(error, std::string(c.Reason).empty() ? "" : "Cannot open \"" + name + "\": " + c.Reason);
    const bool headerVariant = !c.Legacy && static_cast<std::int32_t>(c.Line) < kHeaderLines;
    if (headerVariant && error.empty()) {
        EXPECT_EQ(read, SampleDocument());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Header, OneLineChanged,
    testing::Values(
        OneLineCase{"VersionWithTrailingBlank", false, 2, "version1 ", ""},
        OneLineCase{"VersionWithTrailingTab", false, 2, "version1\t", ""},
        OneLineCase{"SignatureWithTrailingBlanks", false, 0, "KelVoru  ", ""},
        OneLineCase{"ProgramWithTrailingBlank", false, 1, "Vantorel2D ", ""},
        OneLineCase{"VersionInCapitals", false, 2, "VERSION1",
                    "line 3 is \"VERSION1\"; this program reads \"version1\" and \"version2\" documents"},
        OneLineCase{"AnotherVersion", false, 2, "version3",
                    "line 3 is \"version3\"; this program reads \"version1\" and \"version2\" documents"},
        OneLineCase{"LeadingBlank", false, 2, " version1",
                    "line 3 is \" version1\"; this program reads \"version1\" and \"version2\" documents"},
        OneLineCase{"LongVersionLineIsCut", false, 2, "version1 but then a very long text follows here",
                    "line 3 is \"version1 but then a very long text follo...\"; this program reads \"version1\" "
                    "and \"version2\" documents"}),
    [](const testing::TestParamInfo<OneLineCase>& testCase) { return std::string(testCase.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Values, OneLineChanged,
    testing::Values(
        OneLineCase{"XMinNotAConstant", false, 4, "2a", "line 5 (x minimum): You mispelled a function or variable"},
        OneLineCase{"YMaxUndefined", false, 7, "1/0", "line 8 (y maximum): The value is not defined"},
        OneLineCase{"PInfinite", false, 8, "10^309", "line 9 (p): The value is not a finite number"},
        OneLineCase{"OwnParameterOfTheFirstFormula", false, 12, "sqrt(-1)",
                    "line 13 (t of the first function): The value is not defined"},
        OneLineCase{"VOfTheFourthFormula", false, 23, "v",
                    "line 24 (v of the fourth function): You mispelled a function or variable"},
        OneLineCase{"LegacyP", true, 13, "x", "line 14 (p): You mispelled a function or variable"},
        OneLineCase{"LegacyYMin", true, 3, "(1", "line 4 (y minimum): Check the parentheses, please."},
        OneLineCase{"ScientificNotation", false, 8, "1.5e-6", ""},
        OneLineCase{"FormulaIsNotCheckedHere", false, 3, "foo(x)", ""},
        OneLineCase{"LegacyIgnoredLine", true, 6, "anything", ""}),
    [](const testing::TestParamInfo<OneLineCase>& testCase) { return std::string(testCase.param.Name); });

struct RefusedCase {
    const char* Name;
    // Makes the file under the given name.
    std::function<void(const std::string&)> Make;
    // What follows the quoted file name in the message.
    std::string Reason;
};

class RefusedFiles : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFiles, GiveAMessageAndChangeNoField) {
    TTemporaryFolder folder;
    const std::string name = folder.File("document.vtl");
    GetParam().Make(name);
    TDocument read = Untouched();
    const std::string error = MessageOf([&] { read = ReadDocument(name); });
    EXPECT_TRUE(error.ends_with("\"" + name + "\"" + GetParam().Reason)) << error;
    EXPECT_EQ(read, Untouched());
}

// Sparse extends an empty file to 2^34 bytes, 16 GiB, so its size has to be noticed without
// loading it. NulBytes and TruncatedInACharacter put their bad bytes after the last field, which
// shows that the whole file is checked and not just the lines in use. In Latin1 the byte B2 cannot
// begin a UTF-8 character, and E2 80 is a three-byte character cut after two. Utf16 passes its
// length, because a string made from the bare literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFiles,
    testing::Values(
        RefusedCase{"Missing", [](const std::string&) {}, ": No such file or directory"},
        RefusedCase{"Folder", [](const std::string& name) { fs::create_directory(name); }, std::string(" ") + kNotAFile},
        RefusedCase{"Huge", [](const std::string& name) { WriteBytes(name, std::string(kMaxDocumentBytes + 1, 'x')); },
                    std::string(" ") + kDocumentTooLarge},
        RefusedCase{"Sparse", [](const std::string& name) { WriteBytes(name, ""); fs::resize_file(name, 1ull << 34); },
                    std::string(" ") + kDocumentTooLarge},
        RefusedCase{"NulBytes",
                    [](const std::string& name) { WriteBytes(name, CurrentLayoutText() + std::string(3, '\0')); },
                    std::string(" ") + kNotUtf8Text},
        RefusedCase{"Utf16", [](const std::string& name) { WriteBytes(name, std::string("K\0e\0l\0\n\0", 8)); },
                    std::string(" ") + kNotUtf8Text},
        RefusedCase{"Binary",
                    [](const std::string& name) { WriteBytes(name, "\x89PNG\r\n\x1A\n\xFF\xD8\xC3\x28" + CurrentLayoutText()); },
                    std::string(" ") + kNotUtf8Text},
        RefusedCase{"Latin1", [](const std::string& name) { WriteBytes(name, "x\xB2+y\xB2-1\n"); }, std::string(" ") + kNotUtf8Text},
        RefusedCase{"TruncatedInACharacter",
                    [](const std::string& name) { WriteBytes(name, CurrentLayoutText() + "\xE2\x80"); }, std::string(" ") + kNotUtf8Text}),
    [](const testing::TestParamInfo<RefusedCase>& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace vantorel
