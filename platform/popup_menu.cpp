#include "platform/popup_menu.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/guard.h"

Q_DECLARE_METATYPE(platform::Variant)

namespace platform {
namespace {

constexpr int kTagRole = Qt::UserRole + 1;

// A combo box that makes its list of choices when it first opens. QComboBox makes the list at
// the first change of font, which a form's property list makes, to pass the font on; the list
// follows the box's font by itself, and making it costs more than the box.
class ChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    // Long choices show whole in a list wider than the closed box, whatever the style.
    void showPopup() override {
        QAbstractItemView* list = view();
        list_made_ = true;
        list->setMinimumWidth(list->sizeHintForColumn(0) + 24);
        QComboBox::showPopup();
    }

  protected:
    // Ctrl+Tab and Ctrl+Shift+Tab turn the page of the tab panel the box stands on; the box
    // would take the tab character as a letter of its keyboard search and keep the key.
    void keyPressEvent(QKeyEvent* event) override {
        const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (tab && (event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !list_made_) {
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }

  private:
    bool list_made_ = false;
};

QVariant ToQVariant(const Variant& tag) {
    if (tag.IsNil()) {
        return {};
    }
    // The tag travels whole inside the item data.
    return QVariant::fromValue(tag);
}

}  // namespace

QWidget* PopupMenu::CreateWidget(QWidget* parent) {
    combo_ = new ChoiceBox(parent);
    QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_,
                     [this] { Guarded([this] { Event_Change(); }); });
    return combo_;
}

template <class F>
void PopupMenu::ChangeFromCode(F&& change) {
    const int before = ListIndex();
    {
        const QSignalBlocker blocker(combo_);
        change();
    }
    if (ListIndex() != before) {
        Event_Change();
    }
}

int PopupMenu::ListIndex() const {
    return combo_ ? combo_->currentIndex() : -1;
}

void PopupMenu::SetListIndex(int index) {
    if (!combo_ || index < -1 || index >= combo_->count()) {
        return;
    }
    ChangeFromCode([&] { combo_->setCurrentIndex(index); });
}

int PopupMenu::ListCount() const {
    return combo_ ? combo_->count() : 0;
}

std::string PopupMenu::Text() const {
    return combo_ && combo_->currentIndex() >= 0 ? combo_->currentText().toStdString()
                                                 : std::string();
}

std::string PopupMenu::List(int row) const {
    return combo_ ? combo_->itemText(row).toStdString() : std::string();
}

void PopupMenu::AddRow(const std::string& text) {
    if (!combo_) {
        return;
    }
    const int selected = combo_->currentIndex();
    ChangeFromCode([&] {
        combo_->addItem(QString::fromStdString(text));
        // Qt selects the first row of an empty list by itself; a new row selects nothing.
        combo_->setCurrentIndex(selected);
    });
}

void PopupMenu::DeleteAllRows() {
    if (combo_) {
        ChangeFromCode([&] { combo_->clear(); });
    }
}

Variant PopupMenu::RowTag(int row) const {
    if (!combo_ || row < 0 || row >= combo_->count()) {
        return {};
    }
    return combo_->itemData(row, kTagRole).value<Variant>();
}

void PopupMenu::SetRowTag(int row, const Variant& tag) {
    if (combo_ && row >= 0 && row < combo_->count()) {
        combo_->setItemData(row, ToQVariant(tag), kTagRole);
    }
}

void PopupMenu::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "InitialValue") {
        DeleteAllRows();
        const std::string& rows = value.AsText();
        if (!rows.empty()) {
            size_t start = 0;
            while (true) {
                const size_t end = rows.find('\r', start);
                AddRow(rows.substr(start, end == std::string::npos ? end : end - start));
                if (end == std::string::npos) {
                    break;
                }
                start = end + 1;
            }
        }
    } else if (key == "ListIndex") {
        SetListIndex(static_cast<int>(value.AsInt()));
    } else {
        RectControl::SetProperty(key, value);
    }
}

}  // namespace platform
