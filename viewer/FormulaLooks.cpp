#include <QPixmap>

#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// Right of each heading: the check box, then the colour button.
constexpr int kHeadingGap = 3;
constexpr int kCheckWidth = 16;
constexpr int kColourButtonWidth = 18;
constexpr int kHeadingControlHeight = 16;
constexpr int kSwatchInset = 3;

}  // namespace

void TVantorel2D::CreateLookControls() {
    QWidget& client = ClientArea();
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        const QRect heading = GroupLabels[static_cast<std::size_t>(k)]->geometry();
        const int left = heading.right() + 1 + kHeadingGap;
        QCheckBox* check = new QCheckBox(&client);
        check->setObjectName(QString("Show%1Check").arg(k));
        check->setGeometry(left, heading.top(), kCheckWidth, kHeadingControlHeight);
        check->setChecked(true);
        check->setToolTip(QString("Show formula %1 (Ctrl+%1)").arg(k));
        // Only the user's click is a command; LooksChanged sets it quietly.
        connect(check, &QCheckBox::clicked, this, [this, k](bool checked) { Workspace.SetShown(k, checked); });
        ShowChecks[static_cast<std::size_t>(k - 1)] = check;

        TButton* button = new TButton(&client, "");
        button->setObjectName(QString("Colour%1Button").arg(k));
        button->setGeometry(left + kCheckWidth + kHeadingGap, heading.top(), kColourButtonWidth,
                            kHeadingControlHeight);
        button->setToolTip(QString("Choose the colour of formula %1").arg(k));
        button->OnClick = [this, k] { ChooseColour(k); };
        ColourButtons[static_cast<std::size_t>(k - 1)] = button;
    }
}

void TVantorel2D::AddShowItems(QMenu& view) {
    view.addSeparator();
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        QAction*& item = ShowItems[static_cast<std::size_t>(k - 1)];
        item = &AddMenuItem(
            view, "Show Formula &" + std::to_string(k), [this, k] {
                Workspace.SetShown(k, ShowItems[static_cast<std::size_t>(k - 1)]->isChecked());
            },
            QKeySequence(static_cast<int>(Qt::CTRL) | (Qt::Key_1 + k - 1)));
        item->setCheckable(true);
        item->setChecked(true);
    }
    view.addSeparator();
}

void TVantorel2D::ChooseColour(std::int32_t k) {
    TColor32 colour = ScreenColour(Workspace.Looks(), k);
    if (Desktop.ChooseColour(colour)) Workspace.SetColour(k, colour | 0xFF000000u);
}

void TVantorel2D::LooksChanged() {
    EqualScalesItem->setChecked(Workspace.EqualScales());
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        const std::size_t n = static_cast<std::size_t>(k - 1);
        const bool shown = Workspace.Looks()[n].Shown;
        ShowChecks[n]->setChecked(shown);
        ShowItems[n]->setChecked(shown);
        QPixmap swatch(kColourButtonWidth - 2 * kSwatchInset, kHeadingControlHeight - 2 * kSwatchInset);
        swatch.fill(QColor::fromRgb(ScreenColour(Workspace.Looks(), k)));
        ColourButtons[n]->setIcon(swatch);
        ColourButtons[n]->setIconSize(swatch.size());
        // Each formula's meters are drawn in its colour.
        for (std::int32_t index = 1; index <= kOwnParameters; ++index) PaintMeter(ParamMeter({k + 1, index}));
    }
}

}  // namespace vantorel
