/*
 * Checks how file names lose and gain the document extension, and which arguments count as
 * documents. The naming tests are tables of plain strings and need no files; there SavedCaption is
 * given the result of SaveAsName, so the caption is that of the name finally written.
 * IsDocumentArgument depends on what exists on disk, so its test builds real files in a
 * TTemporaryFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/document/TemporaryFolder.h"
#include "document/DocumentNames.h"

namespace vantorel {
namespace {

struct NameCase {
    std::string Path;
    std::string Expected;
};

TEST(NameWithoutExtension, FileNameWithoutItsDocumentExtension) {
    // Only a final .vtl goes, whatever its letter case, and only once: x.vtl.vtl keeps one. A name
    // that is nothing but the extension stays whole.
    const NameCase cases[] = {
        {"/home/ann/curve.vtl", "curve"},   {"/home/ann/Curve.VTL", "Curve"}, {"curve.Vtl", "curve"},
        {"/home/ann/curve.txt", "curve.txt"}, {"/a.vtl/curve", "curve"},      {".vtl", ".vtl"},
        {"/tmp/a.vtl", "a"},                {"x.vtl.vtl", "x.vtl"},         {"/home/ann/", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(NameWithoutExtension(c.Path, ".vtl"), c.Expected) << c.Path;
}

struct SaveAsCase {
    std::string Chosen;
    std::string Written;
    std::string Caption;
};

TEST(SaveAsName, AppendsTheExtensionUnlessTheNameHasOneOfThreeCharacters) {
    const SaveAsCase cases[] = {
        {"/home/ann/curve", "/home/ann/curve.vtl", "curve"},
        {"/home/ann/curve.txt", "/home/ann/curve.txt", "curve"},
        {"/home/ann/curve.vtl", "/home/ann/curve.vtl", "curve"},
        {"/home/ann/curve.VTL", "/home/ann/curve.VTL", "curve"},
        {"/home/ann/curve.c", "/home/ann/curve.c.vtl", "curve.c"},
        {"/home/ann/curve.html", "/home/ann/curve.html.vtl", "curve.html"},
        {"ab", "ab.vtl", "ab"},
        // A full stop in a folder's name is no extension.
        {"/home/a.b/c", "/home/a.b/c.vtl", "c"},
        {"/home/ann/.vtl", "/home/ann/.vtl", ""},
    };
    // In /home/a.b/c the full stop is followed by three characters too, b/c, so counting
    // characters without minding the slash would append nothing.
    for (const SaveAsCase& c : cases) {
        EXPECT_EQ(SaveAsName(c.Chosen), c.Written) << c.Chosen;
        EXPECT_EQ(SavedCaption(SaveAsName(c.Chosen)), c.Caption) << c.Chosen;
    }
}

TEST(IsDocumentArgument, ExistingFileWithTheExtensionInAnyLetterCase) {
    TTemporaryFolder folder;
    for (const char* name : {"lower.vtl", "upper.VTL", "mixed.vTl", "other.txt", "plain", "x.vtl.txt"})
        WriteBytes(folder.File(name), "x");
    // The ending alone is not enough: a folder is refused, while a link to an existing file is
    // accepted.
    std::filesystem::create_directory(folder.Path / "folder.vtl");
    std::filesystem::create_symlink(folder.File("lower.vtl"), folder.File("link.vtl"));
    const std::pair<std::string, bool> cases[] = {
        {"lower.vtl", true}, {"upper.VTL", true},     {"mixed.vTl", true},  {"link.vtl", true},
        {"other.txt", false}, {"plain", false},       {"x.vtl.txt", false}, {"missing.vtl", false},
        {"folder.vtl", false},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(IsDocumentArgument(folder.File(name)), expected) << name;
    EXPECT_FALSE(IsDocumentArgument(""));
}

}  // namespace
}  // namespace vantorel
