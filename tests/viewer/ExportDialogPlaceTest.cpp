#include "export/ImagesToSave.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class ExportDialogPlace : public WindowFixture {};

// "Save Curves as PNG, SVG or PDF..." opens its window over the middle of
// the main window, as its dialog.
TEST_F(ExportDialogPlace, OpensOverTheMiddleOfTheMainWindow) {
    Window->move(300, 200);
    TImagesToSave dialog(Window.get(), Desktop, [this] { return Window->PageToExport(); }, [](const std::string&) {});
    Window->ImagesToSave = &dialog;
    Window->OnSaveImages();
    ASSERT_TRUE(dialog.isVisible());
    // Within the halving of odd sizes.
    EXPECT_LE((dialog.frameGeometry().center() - Window->frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    Window->ImagesToSave = nullptr;
}

}  // namespace
}  // namespace vantorel
