#include "viewer/InterfaceSize.h"

#include <algorithm>
#include <string>

#include <QActionGroup>

#include "platform/UserSettings.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";

}  // namespace

int SavedInterfaceSize() {
    const int percent = InterfaceSizeChosen();
    return std::ranges::find(kInterfaceSizes, percent) != kInterfaceSizes.end() ? percent : 100;
}

void SaveInterfaceSize(int percent) { ChooseInterfaceSize(percent); }

void ApplySavedInterfaceSize() {
    // A variable that is set counts even when its value is empty; the saved size then stays
    // unused.
    if (qEnvironmentVariableIsSet(kScaleFactor)) return;
    const int percent = SavedInterfaceSize();
    // Qt wants a factor, not per cent: 125 becomes "1.25". At 100 the variable stays unset.
    if (percent != 100) qputenv(kScaleFactor, QByteArray::number(percent / 100.0));
}

void TVantorel2D::CreateInterfaceSizeMenu(QMenu& view) {
    QMenu& sizes = *view.addMenu("&Interface Size");
    // The group is exclusive by default, so choosing one size unchecks the previous one. The menu
    // owns it.
    auto* choices = new QActionGroup(&sizes);
    const int saved = SavedInterfaceSize();
    for (const int percent : kInterfaceSizes) {
        QAction& item = AddMenuItem(sizes, std::to_string(percent) + " %", [this, percent] {
            SaveInterfaceSize(percent);
            Inform("The interface size applies at the next start.");
        });
        item.setCheckable(true);
        // The saved size is one of the offered ones, so exactly one item starts checked.
        item.setChecked(percent == saved);
        choices->addAction(&item);
    }
}

}  // namespace vantorel
