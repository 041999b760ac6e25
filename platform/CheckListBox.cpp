/*
 * Builds a list of unchecked items of one fixed height, each holding its mark as its check state.
 * Mouse clicks and Space meet in ItemClick, which turns the mark over before it calls OnItemClick.
 * SetChecked leaves the callback out, so a handler may set marks without being called again.
 */
#include "platform/CheckListBox.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace vantorel {
namespace {

// Items as wide as their mark and text, as high as the box asks.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(QObject* parent, std::int32_t height) : QStyledItemDelegate(parent), Height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(Height);
        return size;
    }

private:
    std::int32_t Height;
};

}  // namespace

TCheckListBox::TCheckListBox(QWidget* parent, const std::vector<std::string>& items, std::int32_t itemHeight)
    : QListWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    // A view does not own its delegate; the list, as parent, deletes it.
    setItemDelegate(new TItemHeightDelegate(this, itemHeight));
    for (const std::string& text : items) {
        // Giving the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(QString::fromStdString(text), this);
        // Not checkable by the view itself: a click anywhere on the item
        // turns its mark over, once.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(this, &QListWidget::itemClicked, [this](QListWidgetItem* item) { ItemClick(row(item)); });
}

// The index must be that of an existing row: item() returns null for others.
bool TCheckListBox::Checked(std::int32_t index) const { return item(index)->checkState() == Qt::Checked; }

void TCheckListBox::SetChecked(std::int32_t index, bool checked) {
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::ItemClick(std::int32_t index) {
    SetChecked(index, !Checked(index));
    if (OnItemClick) OnItemClick(index);
}

void TCheckListBox::keyPressEvent(QKeyEvent* event) {
    // currentRow() is -1 while no item is current; Space then goes to the base class.
    if (event->key() == Qt::Key_Space && currentRow() >= 0) {
        ItemClick(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace vantorel
