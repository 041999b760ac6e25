/*
 * Checks a list of text lines that is loaded from and saved to files. The helpers write and read
 * raw bytes without the list's help, so loading and saving are each tested against exact file
 * contents before a round trip joins the two. The remaining tests expect an Error for a bad index,
 * a missing file and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Error.h"
#include "platform/StringList.h"

namespace vantorel {
namespace {

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::path(testing::TempDir()) / name;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps \r and \n as given, where text mode could translate them on some
    // platforms. The temporary stream closes at the end of the statement, so the bytes are on disk
    // before the list loads them.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const TStringList& list) {
    std::vector<std::string> lines;
    for (std::int32_t k = 0; k < list.Count(); ++k) lines.push_back(list[k]);
    return lines;
}

struct LoadCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Expected;
};

class LoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, SplitsAtEveryKindOfLineBreak) {
    const LoadCase& c = GetParam();
    // The case name is part of the file name, so the cases do not share a file.
    const auto path = TempFile(std::string("load_") + c.Name);
    WriteBytes(path, c.Bytes);
    TStringList list;
    // Loading must replace this line, not add to it.
    list.Add("left over from before");
    list.LoadFromFile(path.string());
    EXPECT_EQ(Lines(list), c.Expected);
}

// A \r\n pair is one break. EmptyLines splits as \n, \r\n, \r, x\n, \n and so gives "", "", "",
// "x", "". A break at the very end starts no further line, and an empty file has no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Breaks, LoadTest,
    testing::Values(LoadCase{"Lf", "a\nb\nc\n", {"a", "b", "c"}},
                    LoadCase{"CrLf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
                    LoadCase{"Cr", "a\rb\rc\r", {"a", "b", "c"}},
                    LoadCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    LoadCase{"LastLineWithoutBreak", "a\nb", {"a", "b"}},
                    LoadCase{"EmptyLines", "\n\r\n\rx\n\n", {"", "", "", "x", ""}},
                    LoadCase{"CrThenLfTwice", "a\r\n\nb", {"a", "", "b"}},
                    LoadCase{"Empty", "", {}},
                    LoadCase{"BytesKept", " \t\xC3\xA9 ;\n", {" \t\xC3\xA9 ;"}}),
    [](const testing::TestParamInfo<LoadCase>& testCase) { return testCase.param.Name; });

TEST(StringList, SavesEveryLineEndedByLf) {
    const auto path = TempFile("save.txt");
    // Longer than the new content, so any of it left behind would show in the comparison.
    WriteBytes(path, "old content that is replaced\r\n");
    TStringList list;
    for (const char* line : {"KelVoru", "", " ", "last"}) list.Add(line);
    list.SaveToFile(path.string());
    EXPECT_EQ(ReadBytes(path), "KelVoru\n\n \nlast\n");
}

TEST(StringList, ReadsBackWhatItSaved) {
    const auto path = TempFile("round.txt");
    TStringList saved;
    // The empty last line is saved as a \n of its own: "-2\n\n" reads back as "-2" and "".
    for (const char* line : {"x^2+y^2-1;x", "-2", ""}) saved.Add(line);
    saved.SaveToFile(path.string());
    TStringList loaded;
    loaded.LoadFromFile(path.string());
    EXPECT_EQ(Lines(loaded), Lines(saved));
}

struct IndexCase {
    std::int32_t Index;
    const char* Message;
};

class IndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexTest, ReadingBeyondTheLinesNamesTheIndex) {
    TStringList list;
    // Three lines make 0 to 2 the valid indexes, so 3 is the first one beyond.
    for (const char* line : {"a", "b", "c"}) list.Add(line);
    try {
        (void)list[GetParam().Index];
        // Reached only when the access did not throw; otherwise the message is checked in the
        // handler below.
        FAIL() << "no error for index " << GetParam().Index;
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Indexes, IndexTest,
                         testing::Values(IndexCase{3, "List index (3) out of bounds"},
                                         IndexCase{16, "List index (16) out of bounds"},
                                         IndexCase{-1, "List index (-1) out of bounds"}));

TEST(StringList, MissingFileIsAnError) {
    TStringList list;
    EXPECT_THROW(list.LoadFromFile(TempFile("no such file.txt").string()), Error);
}

TEST(StringList, UnwritableFileIsAnError) {
    TStringList list;
    list.Add("x");
    // Saving does not create the missing folder but reports the failure.
    EXPECT_THROW(list.SaveToFile(TempFile("no such folder/file.txt").string()), Error);
}

}  // namespace
}  // namespace vantorel
