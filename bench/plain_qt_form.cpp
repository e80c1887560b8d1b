/*
 * Builds a QMainWindow that mirrors the form's controls with stock Qt widgets, taking each control
 * record from FormSchema and its properties from PropertyListFor. Records are walked in schema
 * order, and each widget made is remembered by name with its window coordinates, so that a later
 * record naming it as container is parented to it, or to the tab page its page number picks, and
 * placed relative to it. MakeWidget picks the Qt class by kind, SetFont applies a pixel size and
 * PageOrigin gives the offset of a tab panel's pages. With frames_only, only tab panels and group
 * boxes are made.
 */
#include "plain_qt_form.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "form/form_schema.h"
#include "form/handler_table.h"
#include "platform/picture.h"
#include "platform/system_font.h"

namespace bench {
namespace {

constexpr int kWidth = 799;
constexpr int kHeight = 618;

// The value a record's property list gives a key, or null.
const platform::PropertyValue* Value(const platform::PropertyList& list, std::string_view key) {
    // The loop does not stop at the first match, so when a key repeats the last value wins; a key
    // that is absent gives null.
    const platform::PropertyValue* found = nullptr;
    for (const platform::Property& property : list) {
        if (property.key == key) {
            found = &property.value;
        }
    }
    return found;
}

// Carriage returns become newlines so that callers can split a multi-line property on '\n' into
// tab captions or pop-up items; a missing key gives an empty string.
QString Text(const platform::PropertyList& list, std::string_view key) {
    const platform::PropertyValue* value = Value(list, key);
    return value ? QString::fromStdString(value->AsText()).replace(u'\r', u'\n') : QString();
}

// Paints its image once at the widget's top-left corner, unscaled.
class PictureWidget : public QWidget {
  public:
    PictureWidget(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_);
    }

  private:
    QImage image_;
};

QWidget* MakeWidget(const ControlRecord& record, const platform::PropertyList& list,
                    QWidget* parent) {
    switch (record.kind) {
        case ControlKind::TabPanel: {
            auto* tabs = new QTabWidget(parent);
            for (const QString& caption : Text(list, "TabDefinition").split(u'\n')) {
                tabs->addTab(new QWidget, caption);
            }
            return tabs;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(Text(list, "Caption"), parent);
        case ControlKind::StaticText: {
            auto* label = new QLabel(Text(list, "Text"), parent);
            // TextAlign 1 centres, 2 aligns right, and any other value aligns left; the text
            // always sits at the top.
            const int64_t align = Value(list, "TextAlign")->AsInt();
            label->setAlignment(Qt::AlignTop | (align == 1   ? Qt::AlignHCenter
                                                : align == 2 ? Qt::AlignRight
                                                             : Qt::AlignLeft));
            label->setWordWrap(Value(list, "Multiline")->AsBool());
            return label;
        }
        case ControlKind::Separator: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case ControlKind::Canvas: {
            // A canvas with no picture accessor for its name gets an empty image.
            PictureAccessor picture = CanvasPicture(record.name);
            return new PictureWidget(picture ? picture()->Image() : QImage(), parent);
        }
        case ControlKind::PushButton:
            return new QPushButton(Text(list, "Caption"), parent);
        case ControlKind::RadioButton:
            return new QRadioButton(Text(list, "Caption"), parent);
        case ControlKind::CheckBox:
            return new QCheckBox(Text(list, "Caption"), parent);
        case ControlKind::PopupMenu: {
            auto* combo = new QComboBox(parent);
            // Each line of InitialValue becomes one item, in order.
            combo->addItems(Text(list, "InitialValue").split(u'\n'));
            return combo;
        }
        case ControlKind::EditField:
        case ControlKind::efPerc:
        case ControlKind::efMesi:
            // A multi-line field becomes a QTextEdit that keeps the ReadOnly flag; a single-line
            // one becomes a QLineEdit.
            if (Value(list, "Multiline")->AsBool()) {
                auto* edit = new QTextEdit(parent);
                edit->setReadOnly(Value(list, "ReadOnly")->AsBool());
                edit->setPlainText(Text(list, "Text"));
                return edit;
            }
            // The share and months fields open at 100 % and 12 months.
            return new QLineEdit(record.kind == ControlKind::efPerc   ? QStringLiteral("100,00")
                                 : record.kind == ControlKind::efMesi ? QStringLiteral("12")
                                                                      : Text(list, "Text"),
                                 parent);
    }
    // A kind not handled above gets a plain, empty widget.
    return new QWidget(parent);
}

void SetFont(QWidget* widget, const platform::PropertyList& list) {
    const platform::PropertyValue* size = Value(list, "TextSize");
    // Only a positive TextSize overrides the font; zero or no size keeps the font inherited from
    // the window's system font.
    if (size && size->AsInt() > 0) {
        QFont font = widget->font();
        font.setPixelSize(static_cast<int>(size->AsInt()));
        widget->setFont(font);
    }
}

// Where the pages of a tab panel of this size lie in it. Qt lays a panel out only once it is
// shown, so a panel of the same size is shown once, off the screen, and measured.
QPoint PageOrigin(const QTabWidget* tabs) {
    // The static is set on the first call, from that panel's size, and the same origin is returned
    // for every later panel. The probe is destroyed when the lambda returns.
    static const QPoint origin = [size = tabs->size()] {
        QTabWidget probe;
        probe.setAttribute(Qt::WA_DontShowOnScreen);
        probe.addTab(new QWidget, QStringLiteral("Pagina"));
        probe.resize(size);
        probe.show();
        return probe.widget(0)->mapTo(&probe, QPoint(0, 0));
    }();
    return origin;
}

// The actions are added with their titles only; nothing is connected to them.
void AddMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QStringLiteral("Archivio"));
    file->addAction(QStringLiteral("Esegui il calcolo"));
    file->addAction(QStringLiteral("Stampa il calcolo"));
    file->addSeparator();
    file->addAction(QStringLiteral("Info su Tributino"));
    file->addAction(QStringLiteral("Esci"));
    QMenu* edit = bar->addMenu(QStringLiteral("Composizione"));
    for (const char* item : {"Annulla", "Taglia", "Copia", "Incolla", "Cancella"}) {
        edit->addAction(QString::fromLatin1(item));
    }
    edit->addSeparator();
    edit->addAction(QStringLiteral("Seleziona tutto"));
}

}  // namespace

std::unique_ptr<QMainWindow> MakePlainQtForm(bool frames_only) {
    auto window = std::make_unique<QMainWindow>();
    window->setFont(platform::SystemFont());
    AddMenus(window->menuBar());
    auto* central = new QWidget(window.get());
    window->setCentralWidget(central);
    // The menu bar's height is added so that the area below it keeps the form's kHeight.
    window->setFixedSize(kWidth, kHeight + window->menuBar()->sizeHint().height());

    // Each container with the window coordinates of its children's origin.
    std::map<std::string_view, std::pair<QWidget*, QPoint>> containers;
    for (const ControlRecord& record : FormSchema()) {
        if (frames_only && record.kind != ControlKind::TabPanel &&
            record.kind != ControlKind::GroupBox) {
            continue;
        }
        const platform::PropertyList list = PropertyListFor(record);
        QWidget* parent = central;
        QPoint origin(0, 0);
        // A record whose container is not yet in the map, including one made later in the schema,
        // goes on the central widget with origin (0, 0).
        if (auto it = containers.find(record.container); it != containers.end()) {
            parent = it->second.first;
            origin = it->second.second;
            if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
                // Pages are numbered from 1, so page 1 is widget(0).
                parent = tabs->widget(record.page - 1);
                // Example: a panel at (10, 40) with a page origin of (2, 25) puts a child whose
                // form rect starts at (30, 100) at (18, 35) within the page.
                origin += PageOrigin(tabs);
            }
        }
        QWidget* widget = MakeWidget(record, list, parent);
        SetFont(widget, list);
        widget->setEnabled(Value(list, "Enabled")->AsBool());
        // Form rects are in window coordinates; subtracting the container's origin gives
        // coordinates relative to the parent.
        widget->setGeometry(record.rect.left - origin.x(), record.rect.top - origin.y(),
                            record.rect.width, record.rect.height);
        // The stored origin is the panel's own corner; the page offset is added only when a child
        // is looked up.
        containers.emplace(record.name,
                           std::pair(widget, QPoint(record.rect.left, record.rect.top)));
    }
    return window;
}

}  // namespace bench
