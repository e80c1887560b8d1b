#pragma once

#include <string>

#include "platform/control.h"
#include "platform/variant.h"

class QComboBox;

namespace platform {

// A drop-down choice list whose rows may carry a tag. The selected row is ListIndex, -1 when
// none is selected; Change is raised whenever it changes, by the user or from code.
class PopupMenu : public RectControl {
  public:
    PopupMenu() = default;

    int ListIndex() const;
    // Selects a row; an index outside the rows (a list without rows included) is ignored.
    void SetListIndex(int index);
    int ListCount() const;
    // The text of the selected row, empty when none is selected.
    std::string Text() const;
    std::string List(int row) const;
    // Appends a row; the selection does not change.
    void AddRow(const std::string& text);
    // Removes every row at once; the selection becomes -1.
    void DeleteAllRows();
    Variant RowTag(int row) const;
    void SetRowTag(int row, const Variant& tag);

    void SetProperty(std::string_view key, const PropertyValue& value) override;

    virtual void Event_Change() { RaiseInstanceEvent("Change"); }

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    // Runs a change made from code without the widget's own signal, then raises Change if
    // the selection moved.
    template <class F>
    void ChangeFromCode(F&& change);

    QComboBox* combo_ = nullptr;
};

}  // namespace platform
