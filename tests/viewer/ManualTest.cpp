#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <string>

#include "formula/FunctionNames.h"
#include "viewer/Manual.h"
#include "viewer/ManualGuide.h"

namespace vantorel {
namespace {

struct LabelCase {
    QLabel* TManual::*Label;
    const char* Name;
    QRect Place;
    std::string Text;
};

TEST(Manual, LabelsShowTheAboutBlockInTheirPlaces) {
    TManual manual(nullptr);
    const LabelCase cases[] = {
        {&TManual::titleLabel, "titleLabel", {8, 8, 173, 22}, "Vantorel2D"},
        {&TManual::VersionLabel, "VersionLabel", {204, 15, 187, 15}, "version " VANTOREL_VERSION},
        {&TManual::PurposeLabel, "PurposeLabel", {8, 36, 294, 18}, "Curves in R^2, defined as f(x,y)=0"},
        {&TManual::AuthorLabel, "AuthorLabel", {8, 60, 215, 15}, "The Vantorel2D developers"},
        {&TManual::AddressLabel, "AddressLabel", {32, 78, 411, 39},
         "Questions, reports and suggestions are welcome on the issue tracker of the Vantorel2D project."},
        {&TManual::FreewareLabel, "FreewareLabel", {12, 124, 176, 13}, "Free software, without any warranty."},
        {&TManual::ManualLabel, "ManualLabel", {8, 140, 68, 18}, "Manual"},
    };
    for (const LabelCase& c : cases) {
        const QLabel& label = *(manual.*c.Label);
        EXPECT_EQ(label.objectName().toStdString(), c.Name);
        EXPECT_EQ(label.geometry(), c.Place) << c.Name;
        EXPECT_EQ(label.text().toStdString(), c.Text) << c.Name;
    }
    EXPECT_TRUE(manual.AddressLabel->wordWrap());
    EXPECT_EQ(manual.Caption(), "Manual");
    EXPECT_EQ(manual.size(), QSize(457, 528));
}

TEST(Manual, GuideIsAReadOnlyUnwrappedMemoThatFollowsTheWindowSize) {
    TManual manual(nullptr);
    // Qt holds back the resize events of a hidden widget until it is shown, so the window must be
    // visible for the memo to follow at once.
    manual.show();
    EXPECT_EQ(manual.Memo1->Text(), std::string(ManualGuide()));
    EXPECT_TRUE(manual.Memo1->isReadOnly());
    EXPECT_EQ(manual.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(manual.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(manual.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(manual.Memo1->geometry(), QRect(8, 160, 434, 332));
    // Both sides grow by 100, and so does the memo: 434 to 534 wide and 332 to 432 high, with its
    // corner left at (8, 160).
    manual.resize(557, 628);
    EXPECT_EQ(manual.Memo1->geometry(), QRect(8, 160, 534, 432));
}

TEST(ManualGuide, HasItsSectionsInOrder) {
    const std::string_view guide = ManualGuide();
    std::size_t previous = 0;
    for (const char* heading : {"LIST OF SHORTCUTS", "1. INTRODUCTION.", "2. INPUT AND OUTPUT", "3. INPUT OF FORMULAS",
                                "4. OTHER INPUT", "5. DOCUMENTS", "6. SAVING THE CURVES AS AN IMAGE",
                                "7. THANKS"}) {
        // The newline makes a heading count only where it ends its line. Searching from the start
        // each time lets the comparison with previous catch sections in the wrong order.
        const std::size_t found = guide.find(std::string(heading) + "\n");
        ASSERT_NE(found, std::string_view::npos) << heading;
        EXPECT_GE(found, previous) << heading;
        previous = found;
    }
}

// The guide's lines fit the memo side by side.
TEST(ManualGuide, LinesAreAtMostFiftyTwoCharacters) {
    const std::string guide(ManualGuide());
    std::size_t start = 0;
    // The newline itself is not counted: a line that starts at 0 passes with its newline at 52 and
    // fails with it at 53. Lengths are in bytes, so a character outside ASCII counts more than
    // once.
    for (std::size_t end; (end = guide.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 52u) << guide.substr(start, end - start);
}

// Every name the parser takes for a function is in the guide, as a word of
// its own; the integrals, which it refuses, are not.
TEST(ManualGuide, ListsEverySpellingOfEveryFunction) {
    const QString guide = QString::fromUtf8(ManualGuide().data(), static_cast<qsizetype>(ManualGuide().size()));
    for (const FunctionName& function : FunctionNames) {
        std::string name(function.Name);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // The word boundaries keep a short name from being found inside a longer one, as sin in
        // asin.
        const QRegularExpression word("\\b" + QString::fromStdString(name) + "\\b");
        // One comparison tests both ways: contains must be true for a function and false for an
        // integral.
        EXPECT_EQ(guide.contains(word), function.Code != kIntegralCode) << name;
    }
}

std::size_t VisibleManuals(const QWidget& owner) {
    // A closed window stays a child of owner until its deferred deletion, so counting children
    // alone would include it.
    const auto manuals = owner.findChildren<TManual*>();
    return static_cast<std::size_t>(std::count_if(manuals.begin(), manuals.end(), [](TManual* m) { return m->isVisible(); }));
}

TEST(ShowManual, ShowsOneWindowHoweverOftenAsked) {
    QWidget owner;
    TManualReference manual;
    manual.Show(owner);
    TManual* const first = manual.Current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->parentWidget(), &owner);
    manual.Show(owner);
    manual.Show(owner);
    EXPECT_EQ(manual.Current(), first);
    EXPECT_EQ(owner.findChildren<TManual*>().size(), 1);
}

TEST(ShowManual, ClosingDestroysTheWindowAndTheNextShowsAFreshOne) {
    QWidget owner;
    TManualReference manual;
    manual.Show(owner);
    // A scroll position of 40 marks the old window; a fresh one starts at 0.
    manual.Current()->Memo1->verticalScrollBar()->setValue(40);
    manual.Current()->Close();
    // Closed but not yet destroyed: asking again already gives a new window.
    manual.Show(owner);
    EXPECT_EQ(VisibleManuals(owner), 1u);
    EXPECT_EQ(manual.Current()->Memo1->verticalScrollBar()->value(), 0);

    manual.Current()->Close();
    // No event loop runs here, and outside one sendPostedEvents handles deferred deletions only
    // when that type is named.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manual.Current(), nullptr);
    EXPECT_TRUE(owner.findChildren<TManual*>().isEmpty());
    manual.Show(owner);
    ASSERT_NE(manual.Current(), nullptr);
    EXPECT_EQ(VisibleManuals(owner), 1u);
}

// The ways out of the manual from the keyboard and the mouse: each closes
// and destroys the window, and the main window stays.
struct CloseCase {
    const char* Name;
    void (*CloseIt)(TManual& manual);
};

class CloseManualTest : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseManualTest, ClosesAndDestroysTheWindow) {
    QWidget owner;
    owner.show();
    TManualReference manual;
    manual.Show(owner);
    TManual& window = *manual.Current();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    GetParam().CloseIt(window);
    EXPECT_FALSE(window.isVisible());
    // The reference window dangles after this line, so its visibility is read before it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manual.Current(), nullptr);
    EXPECT_TRUE(owner.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseManualTest,
    testing::Values(CloseCase{"EscInTheGuide",
                              [](TManual& manual) {
                                  // Esc goes to the guide, not to the window, so the memo must not
                                  // swallow it.
                                  manual.Memo1->setFocus(Qt::OtherFocusReason);
                                  QTest::keyClick(manual.Memo1, Qt::Key_Escape);
                              }},
                    CloseCase{"CloseButton",
                              [](TManual& manual) {
                                  // A failed assertion here leaves only the lambda; the test goes
                                  // on and fails at its visibility check.
                                  ASSERT_NE(manual.CloseButton, nullptr);
                                  QTest::mouseClick(manual.CloseButton, Qt::LeftButton);
                              }}),
    [](const testing::TestParamInfo<CloseCase>& testCase) { return testCase.param.Name; });

// Under the guide at the window's bottom right, as the window grows.
TEST(Manual, CloseButtonKeepsToTheBottomRightCorner) {
    TManual manual(nullptr);
    manual.show();
    EXPECT_EQ(manual.CloseButton->text().toStdString(), "Close");
    for (const QSize size : {QSize(457, 528), QSize(557, 628)}) {
        manual.resize(size);
        const QRect button = manual.CloseButton->geometry();
        // At 457 by 528 the memo's last row is 160 + 332 - 1 = 491 and its last column 8 + 434 - 1
        // = 441, so the button must start at row 492 or lower and end at column 441.
        EXPECT_GT(button.top(), manual.Memo1->geometry().bottom()) << size.width();
        EXPECT_LE(button.bottom(), manual.ClientArea().height()) << size.width();
        EXPECT_EQ(button.right(), manual.Memo1->geometry().right()) << size.width();
    }
}

// The guide names the keys that draw, open the menus, close the manual,
// go from field to field and step a meter.
TEST(ManualGuide, NamesTheKeyboardWays) {
    const std::string guide(ManualGuide());
    // The match is literal, so the guide must spell a pair as here, comma and space included,
    // without a line break inside.
    for (const char* key : {"Ctrl+Enter", "Alt+F", "Esc", "Tab, Shift+Tab", "Left, Right"})
        EXPECT_NE(guide.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace vantorel
