#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QListWidget>

namespace vantorel {

// A list of items with check marks, one under the other. A click on an item
// (its mark or its text), or Space on the current item, turns the mark over
// and then runs OnItemClick with the item's index, so that the handler
// reads the new mark. Marks set by the program raise nothing.
class TCheckListBox : public QListWidget {
public:
    TCheckListBox(QWidget* parent, const std::vector<std::string>& items, std::int32_t itemHeight);

    bool Checked(std::int32_t index) const;
    void SetChecked(std::int32_t index, bool checked);

    std::function<void(std::int32_t index)> OnItemClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ItemClick(std::int32_t index);
};

}  // namespace vantorel
