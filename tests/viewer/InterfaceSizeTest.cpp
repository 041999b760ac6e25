/*
 * Checks the interface size from the menu choice to the factor Qt applies. A choice is only saved,
 * and the running window says that it takes effect at the next start; then the saved percentage is
 * turned into the environment variable QT_SCALE_FACTOR, unless the user has already set it.
 */
#include <QActionGroup>

#include "tests/viewer/MenuItems.h"
#include "tests/viewer/WindowFixture.h"
#include "viewer/InterfaceSize.h"

namespace vantorel {
namespace {

class InterfaceSize : public WindowFixture {
protected:
    static QAction& SizeItem(TVantorel2D& window, int percent) {
        return MenuItem(window, {"View", "Interface Size", QString("%1 %").arg(percent)});
    }

    // The sizes checked in the window's menu.
    static std::vector<int> Checked(TVantorel2D& window) {
        // Returns a list and not a single size, so that no check mark and several check marks both
        // fail the comparison.
        std::vector<int> checked;
        for (const int percent : kInterfaceSizes)
            if (SizeItem(window, percent).isChecked()) checked.push_back(percent);
        return checked;
    }
};

TEST_F(InterfaceSize, ChosenSizeIsRememberedForTheNextStartAndSaysSo) {
    // Each size differs from the one before it, so every pass has to move the check mark and
    // overwrite the saved value.
    for (const int percent : {150, 200, 100, 125}) {
        SizeItem(*Window, percent).trigger();
        EXPECT_EQ(Checked(*Window), std::vector<int>{percent});
        EXPECT_EQ(Window->InfoBar->Text(), "The interface size applies at the next start.");
        // A second window built while the first is open stands for the next start: it can know the
        // choice only from what was saved.
        TVantorel2D next(Desktop, Random);
        EXPECT_EQ(Checked(next), std::vector<int>{percent});
        EXPECT_EQ(SavedInterfaceSize(), percent);
    }
}

struct ScaleCase {
    const char* Name;
    int Saved;
    const char* UserFactor;  // nullptr: the user set none
    const char* Applied;     // nullptr: none set
};

// Needs no window, since only the saved size and the environment are involved.
class ScaleFactorTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorTest, SavedSizeBecomesQtsScaleFactorUnlessTheUserSetOne) {
    const ScaleCase& c = GetParam();
    SaveInterfaceSize(c.Saved);
    if (c.UserFactor != nullptr) qputenv("QT_SCALE_FACTOR", c.UserFactor);
    ApplySavedInterfaceSize();
    const bool set = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    // Read and then unset before the checks: the variable belongs to the whole process, and a
    // value left behind would look like the user's own factor to the next case.
    const QByteArray applied = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(set, c.Applied != nullptr);
    // The comparison needs a string, so it is skipped where none is expected.
    if (c.Applied != nullptr) {
        EXPECT_EQ(applied, c.Applied);
    }
}

// The factor is the percentage divided by 100, so 125 gives "1.25" and 200 gives "2". The normal
// size, 100, and a size the menu does not offer, 175, leave the variable unset. A user's "1.75"
// wins over a saved 200.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleFactorTest,
                         testing::Values(ScaleCase{"Normal", 100, nullptr, nullptr},
                                         ScaleCase{"OneAndAQuarter", 125, nullptr, "1.25"},
                                         ScaleCase{"OneAndAHalf", 150, nullptr, "1.5"},
                                         ScaleCase{"Double", 200, nullptr, "2"},
                                         ScaleCase{"NotOffered", 175, nullptr, nullptr},
                                         ScaleCase{"UsersOwnFactorStays", 200, "1.75", "1.75"}),
                         [](const testing::TestParamInfo<ScaleCase>& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace vantorel
