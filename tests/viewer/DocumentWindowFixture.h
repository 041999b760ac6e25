#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "document/Document.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {

// The document of a window with the default formulas, one a line: the 24
// lines of the layout, then the formulas' lines.
constexpr std::size_t kDefaultWindowLines = 25;

// A main window as at start, with documents in the fixture's folder.
class DocumentWindowFixture : public WindowFixture {
protected:
    // A file in the folder with the lines, each ended by LF; its full name.
    std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) {
        std::string content;
        for (const std::string& line : lines) content += line + "\n";
        const std::string fileName = Folder.File(name);
        WriteBytes(fileName, content);
        return fileName;
    }

    // A document of the circle of radius r on the domain -2..2, its
    // parameters 0; its full name.
    std::string WriteCircle(const std::string& name, const std::string& r);

    static std::vector<std::string> FileLines(const std::string& fileName) {
        std::ifstream file(fileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The texts of the window's fields in the order of a document: memo,
    // domain, then p, q, r, s and the t, u, v of each formula.
    std::vector<std::string> FieldTexts() const {
        std::vector<std::string> texts{Window->fEdit->Text(), Window->xMinEdit->Text(), Window->xMaxEdit->Text(),
                                       Window->yMinEdit->Text(), Window->yMaxEdit->Text()};
        for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field)
            texts.push_back(Window->ParamEdit(ParameterOfField(field)).Text());
        return texts;
    }

    // Opens the document, answering the save question, if it comes, with No.
    void OpenAfterNo(const std::string& fileName) {
        if (Window->Drawing.Modified) Desktop.AnswerConfirm(TModalResult::No);
        Desktop.AnswerOpen(fileName);
        Window->Open();
    }

    // A change as the user makes one: a key typed into the formula text.
    void EditTheFormulas() {
        Window->fEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(Window->fEdit, " ");
        ASSERT_TRUE(Window->Drawing.Modified);
    }
};

// How a test answers the save dialog of the save question, if it comes.
enum class TSaveAnswer { NotAsked, Cancelled, Named };

// The header of the current layout.
inline const std::vector<std::string> kHeader{"KelVoru", "Vantorel2D", "version1"};

inline std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline std::string DocumentWindowFixture::WriteCircle(const std::string& name, const std::string& r) {
    std::vector<std::string> fields{"x^2+y^2-" + r, "-2", "2", "-2", "2"};
    fields.resize(kDocumentFields, "0");
    return WriteLines(name, Concatenated(kHeader, fields));
}

}  // namespace vantorel
