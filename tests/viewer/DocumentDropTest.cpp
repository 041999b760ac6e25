#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <memory>

#include "tests/viewer/DocumentWindowFixture.h"

namespace vantorel {
namespace {

class DocumentDrop : public DocumentWindowFixture {
protected:
    static std::unique_ptr<QMimeData> Files(const std::vector<std::string>& fileNames) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string& fileName : fileNames) urls.append(QUrl::fromLocalFile(QString::fromStdString(fileName)));
        data->setUrls(urls);
        return data;
    }

    // Whether the window takes the drag in.
    bool Enters(const QMimeData& data) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts out refused, so that isAccepted is true only if the window itself accepted the
        // drag.
        enter.ignore();
        QCoreApplication::sendEvent(Window.get(), &enter);
        return enter.isAccepted();
    }

    // Drags the data in and drops it, as a drag from another program comes
    // (a drop goes where the drag was taken in), and lets the window open
    // what it took.
    void Drop(const QMimeData& data) {
        Enters(data);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window.get(), &drop);
        // Runs what the drop left for the event loop, so that callers can check the result as soon
        // as Drop returns.
        QCoreApplication::processEvents();
    }
};

TEST_F(DocumentDrop, TakesOneDocumentAndRefusesEverythingElse) {
    EXPECT_TRUE(Window->acceptDrops());
    const std::string document = WriteCircle("circle.vtl", "1");
    const std::string upperCase = WriteCircle("CIRCLE.VTL", "1");
    const std::string text = WriteCircle("circle.txt", "1");
    EXPECT_TRUE(Enters(*Files({document})));
    EXPECT_TRUE(Enters(*Files({upperCase})));
    EXPECT_FALSE(Enters(*Files({text})));
    // Both files were taken singly above, so it is their number that is refused here.
    EXPECT_FALSE(Enters(*Files({document, upperCase})));
    EXPECT_FALSE(Enters(*Files({Folder.File("missing.vtl")})));
    QMimeData words;
    words.setText("x^2+y^2-1");
    EXPECT_FALSE(Enters(words));
}

TEST_F(DocumentDrop, ADroppedDocumentOpensAfterTheSaveQuestion) {
    const std::string one = WriteCircle("one.vtl", "1");
    const std::string two = WriteCircle("two.vtl", "2");
    EditTheFormulas();
    const std::string edited = Window->fEdit->Text();

    Desktop.AnswerConfirm(TModalResult::Cancel);
    Drop(*Files({one}));
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Window->fEdit->Text(), edited);
    EXPECT_TRUE(Window->Workspace.Modified());

    Desktop.AnswerConfirm(TModalResult::No);
    Drop(*Files({one}));
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-1");
    EXPECT_EQ(Window->Caption(), "one");
    EXPECT_EQ(Window->Workspace.FileName(), one);
    EXPECT_TRUE(Window->Workspace.Drawn());
    EXPECT_FALSE(Window->Workspace.Modified());

    // Nothing changed since: no question.
    Drop(*Files({two}));
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
    EXPECT_EQ(Window->Caption(), "two");
    EXPECT_TRUE(Desktop.OpenQuestions.empty());
}

TEST_F(DocumentDrop, AnythingElseDroppedChangesNothing) {
    // The file holds a valid document of radius 3, so opening it despite its extension would show
    // in the field texts.
    const std::string text = WriteCircle("circle.txt", "3");
    const std::vector<std::string> before = FieldTexts();
    Drop(*Files({text}));
    EXPECT_EQ(FieldTexts(), before);
    EXPECT_EQ(Window->Caption(), "Vantorel");
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
}

}  // namespace
}  // namespace vantorel
