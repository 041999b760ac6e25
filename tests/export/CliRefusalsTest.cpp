#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/export/CliRun.h"
#include "tests/export/SmallDocument.h"

namespace vantorel {
namespace {

// Words of a call and the message as the JSON line holds it; "@" stands
// for the test's folder.
struct RefusalCase {
    const char* Name;
    std::vector<std::string> Words;
    const char* Message;
};

// Each is refused with its message and status 1, and writes nothing.
const RefusalCase kRefusalCases[] = {
    {"EvalParameterNotANumber", {"eval", "x", "1", "2", "--params", "nan,0,0,0,0,0,0"}, "Not a number: nan"},
    {"EvalParameterInfinite", {"eval", "x", "1", "2", "--params", "0,inf"}, "Not a number: inf"},
    {"EvalPointNotANumber", {"eval", "x", "nan", "2"}, "Not a number: nan"},
    {"RenderEmptyOutput", {"render", "@/small.vtl", ""}, R"(The output \"\" names no file)"},
    {"RenderOutputOfAFolder", {"render", "@/small.vtl", "@/"}, R"(The output \"@/\" names no file)"},
    {"RenderOutputFolder", {"render", "@/small.vtl", "@/folder"}, R"(Cannot write \"@/folder\": Is a directory)"},
    {"RenderOutputFifo", {"render", "@/small.vtl", "@/pipe"}, R"(Cannot write \"@/pipe\": Not a regular file)"},
    {"RenderOutputDevice", {"render", "@/small.vtl", "/dev/null"}, R"(Cannot write \"/dev/null\": Not a regular file)"},
    {"RenderEmptySeconds",
     {"render", "@/small.vtl", "@/motion.gif", "--animate", "p=0:1:4", "--seconds", ""},
     R"(--seconds \"\": it is a number)"},
};

std::string InFolder(const std::string& word, const std::string& folder) {
    std::string text = word;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

class CliRefusals : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        QFile document(QDir(Folder.path()).filePath("small.vtl"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(QByteArray("KelVoru\nVantorel2D\nversion1\n") + kSmallDocumentFields);
        document.close();
        ASSERT_TRUE(QDir(Folder.path()).mkdir("folder"));
        ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0600), 0);
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }
    std::string Entries() const {
        const QDir::Filters every = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        return QDir(Folder.path()).entryList(every, QDir::Name).join(' ').toStdString();
    }

    QTemporaryDir Folder;
    const std::string Before = "folder pipe small.vtl";
};

TEST_F(CliRefusals, WrongInputsAreRefusedWithAMessageAndWriteNothing) {
    const std::string folder = Folder.path().toStdString();
    for (const RefusalCase& c : kRefusalCases) {
        std::vector<std::string> words;
        for (const std::string& word : c.Words) words.push_back(InFolder(word, folder));
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.Output, "{\"error\":\"" + InFolder(c.Message, folder) + "\"}\n") << c.Name;
        EXPECT_EQ(run.ExitCode, 1) << c.Name;
        EXPECT_EQ(Entries(), Before) << c.Name;
        EXPECT_TRUE(QDir(QString::fromStdString(File("folder"))).isEmpty()) << c.Name;
    }
    EXPECT_FALSE(QFile::exists("/dev/null.png"));
}

// Standard output opened on a full device.
void OutputToAFullDevice() {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full >= 0) ::dup2(full, STDOUT_FILENO);
}

void CloseOutput() { ::close(STDOUT_FILENO); }

// A result that never reaches its reader is a failure, told on the error
// output since the output takes nothing.
TEST_F(CliRefusals, AResultThatCannotBeWrittenFails) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"postfix", "x"}, {"trace", "sin(x*y)-0.1"}, {"render", File("small.vtl"), File("page")}}) {
        const CliRun run = RunCli(words, OutputToAFullDevice);
        EXPECT_EQ(run.ExitCode, 1) << words[0];
        // Qt may warn before it, on the render's error output.
        EXPECT_TRUE(run.Errors.ends_with("{\"error\":\"Cannot write the result to standard output: No space left on device\"}\n"))
            << words[0] << ": " << run.Errors;
    }
}

// Without a standard output a command is not run: the page a render would
// write might take its place and get the result line.
TEST_F(CliRefusals, AClosedOutputRunsNothing) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"postfix", "x"}, {"render", File("small.vtl"), File("page")}}) {
        const CliRun run = RunCli(words, CloseOutput);
        EXPECT_EQ(run.ExitCode, 1) << words[0];
        EXPECT_EQ(run.Errors, "{\"error\":\"Standard output is closed: there is nowhere to write the result\"}\n")
            << words[0];
    }
    EXPECT_EQ(Entries(), Before);
}

}  // namespace
}  // namespace vantorel
