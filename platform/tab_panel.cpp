#include "platform/tab_panel.h"

#include <QEvent>
#include <QTabWidget>

#include "platform/window.h"

namespace platform {
namespace {

// Places a page's controls again whenever Qt moves or resizes the page: their positions are
// window coordinates, and the page's own position is known only once Qt lays the panel out.
class PageWatcher : public QObject {
  public:
    PageWatcher(Window* window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            window_->PlaceControlsIn(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Window* window_;
};

}  // namespace

QWidget* TabPanel::CreateWidget(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this] { FocusShownPage(); });
    return tabs;
}

void TabPanel::FocusShownPage() {
    Window* window = GetWindow();
    QWidget* page = Tabs()->currentWidget();
    if (!window || !window->IsOpen() || !page) {
        return;
    }
    // Qt moves the focus of a page that goes onto the page that comes (to the control that
    // last had it there); the user starts at the page's first control instead. Focus on the
    // tabs themselves stays there, for the arrow keys.
    QWidget* focus = Tabs()->window()->focusWidget();
    if (!focus || focus == page || page->isAncestorOf(focus)) {
        window->FocusFirstControlIn(page);
    }
}

QTabWidget* TabPanel::Tabs() const {
    return static_cast<QTabWidget*>(Widget());
}

int TabPanel::Value() const {
    return Tabs() ? Tabs()->currentIndex() : -1;
}

void TabPanel::SetValue(int page) {
    if (Tabs()) {
        Tabs()->setCurrentIndex(page);
    }
}

int TabPanel::PageCount() const {
    return Tabs() ? Tabs()->count() : 0;
}

std::string TabPanel::PageCaption(int page) const {
    return Tabs() ? Tabs()->tabText(page).toStdString() : std::string();
}

QWidget* TabPanel::ChildArea(int page) const {
    if (!Tabs() || page < 1 || page > Tabs()->count()) {
        return nullptr;
    }
    return Tabs()->widget(page - 1);
}

void TabPanel::SetTabDefinition(const std::string& definition) {
    QTabWidget* tabs = Tabs();
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        tabs->removeTab(0);
        delete page;
    }
    auto* watcher = new PageWatcher(GetWindow(), tabs);
    const QStringList captions = QString::fromStdString(definition).split(u'\r');
    for (const QString& caption : captions) {
        auto* page = new QWidget;
        page->installEventFilter(watcher);
        tabs->addTab(page, caption);
    }
}

void TabPanel::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "TabDefinition") {
        SetTabDefinition(value.AsText());
    } else if (key == "Value") {
        SetValue(static_cast<int>(value.AsInt()));
    } else {
        RectControl::SetProperty(key, value);
    }
}

}  // namespace platform
