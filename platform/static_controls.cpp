/*
 * Builds the Qt widgets behind labels, group boxes, divider lines, canvases and image views, and
 * maps their property keys onto those widgets. Each control makes its widget in CreateWidget and
 * later reaches it through Widget(), casting back to the type it made. Keys a control does not
 * know go on to RectControl. Canvas and ImageWell keep their picture themselves and hand it to a
 * PictureArea, which paints it unscaled at its origin.
 */
#include "platform/static_controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "platform/picture.h"

namespace platform {
namespace {

// Paints a picture at its top-left corner, at the picture's own size.
class PictureArea : public QWidget {
  public:
    using QWidget::QWidget;

    void SetPicture(const std::shared_ptr<Picture>& picture) {
        // The area shares ownership of the picture, and update() schedules the repaint that shows
        // it.
        picture_ = picture;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (picture_) {
            QPainter painter(this);
            painter.drawImage(QPoint(0, 0), picture_->Image());
        }
    }

  private:
    std::shared_ptr<Picture> picture_;
};

}  // namespace

QWidget* StaticText::CreateWidget(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text format, so characters that look like markup are shown as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* StaticText::Label() const {
    return static_cast<QLabel*>(Widget());
}

std::string StaticText::Text() const {
    if (!Label()) {
        return {};
    }
    QString text = Label()->text();
    // Carriage returns come back so Text() gives what SetText took: "a\rb" shows as two lines and
    // reads back as "a\rb".
    text.replace(u'\n', u'\r');
    return text.toStdString();
}

void StaticText::SetText(const std::string& text) {
    if (Label()) {
        // A carriage return in a caption starts a new line.
        QString shown = QString::fromStdString(text);
        shown.replace(u'\r', u'\n');
        Label()->setText(shown);
    }
}

void StaticText::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Text") {
        SetText(value.AsText());
    } else if (key == "TextAlign") {
        const int code = static_cast<int>(value.AsInt());
        // Code 1 centres and code 2 aligns right; 0 and any other code fall back to left, always
        // kept at the top.
        const Qt::Alignment horizontal = code == 1   ? Qt::AlignHCenter
                                         : code == 2 ? Qt::AlignRight
                                                     : Qt::AlignLeft;
        Label()->setAlignment(horizontal | Qt::AlignTop);
    } else if (key == "Multiline") {
        Label()->setWordWrap(value.AsBool());
    } else if (key == "TextColor") {
        SetColor(QPalette::WindowText, value.AsColor());
    } else {
        RectControl::SetProperty(key, value);
    }
}

QWidget* GroupBox::CreateWidget(QWidget* parent) {
    return new QGroupBox(parent);
}

std::string GroupBox::Caption() const {
    return Widget() ? static_cast<QGroupBox*>(Widget())->title().toStdString() : std::string();
}

void GroupBox::SetCaption(const std::string& caption) {
    if (Widget()) {
        static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(caption));
    }
}

void GroupBox::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Caption") {
        SetCaption(value.AsText());
    } else {
        RectControl::SetProperty(key, value);
    }
}

QWidget* GroupBox::ChildArea(int page) const {
    (void)page;
    return Widget();
}

QWidget* Separator::CreateWidget(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* Canvas::CreateWidget(QWidget* parent) {
    auto* area = new PictureArea(parent);
    // A canvas starts outside the focus order; the AcceptFocus key turns focus on.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
    backdrop_ = std::move(picture);
    // Without a widget yet, the picture is only stored in backdrop_.
    if (auto* area = static_cast<PictureArea*>(Widget())) {
        area->SetPicture(backdrop_);
    }
}

void Canvas::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "AcceptFocus") {
        accept_focus_ = value.AsBool();
        // StrongFocus takes focus both by click and by Tab, and TakesTabFocus reports the same
        // flag.
        Widget()->setFocusPolicy(accept_focus_ ? Qt::StrongFocus : Qt::NoFocus);
    } else {
        RectControl::SetProperty(key, value);
    }
}

QWidget* ImageWell::CreateWidget(QWidget* parent) {
    return new PictureArea(parent);
}

void ImageWell::SetImage(std::shared_ptr<Picture> picture) {
    image_ = std::move(picture);
    if (auto* area = static_cast<PictureArea*>(Widget())) {
        area->SetPicture(image_);
    }
}

}  // namespace platform
