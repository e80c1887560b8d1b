/*
 * Wraps a text field around one of two Qt widgets: a LineEdit while single-line, a QTextEdit while
 * multi-line, with line_ or multi_ set to match and both null before CreateWidget. Code writes the
 * text through SetText, which sets setting_text_ around the write so the widget's change signal
 * stays quiet, then raises TextChange itself. The user's changes come through the handlers of
 * ConnectTextChanges, which compare against told_text_ and open an edit that FinishEditing closes.
 * SetMultiline swaps the widget, then restores read-only, validator and limit, and connections in
 * that order.
 */
#include "platform/edit_field.h"

#include <utility>

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/field_validator.h"
#include "platform/guard.h"
#include "platform/line_edit.h"
#include "platform/line_validator.h"
#include "platform/mask_validator.h"
#include "platform/printing.h"

namespace platform {
namespace {

// The program breaks lines with a carriage return; Qt's documents hold paragraphs.
QString ToDocumentText(const std::string& text) {
    QString converted = QString::fromStdString(text);
    // "a\rb" becomes two paragraphs, so the document shows the carriage return as a line break.
    converted.replace(u'\r', u'\n');
    return converted;
}

// Raw text keeps the paragraph and line separators that the document holds, and each becomes a
// carriage return, so two paragraphs "a" and "b" read back as "a\rb".
std::string FromDocumentText(const QTextDocument* document) {
    QString raw = document->toRawText();
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n') {
            c = u'\r';
        }
    }
    return raw.toStdString();
}

// 2 centres and 3 right-aligns; any other code, 0 and 1 included, left-aligns.
Qt::Alignment AlignmentOf(int code) {
    switch (code) {
        case 2:
            return Qt::AlignHCenter;
        case 3:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace

QWidget* EditField::CreateWidget(QWidget* parent) {
    // The field is born single-line with the empty mask and limit 0, so its first validator holds
    // only the one-line rule.
    line_ = new LineEdit(parent);
    ApplyValidator();
    ConnectTextChanges();
    return line_;
}

void EditField::ConnectTextChanges() {
    // Changes made by code are raised by SetText itself; the signal carries the user's.
    auto user_change = [this] {
        // Without this return a text set from code would raise TextChange twice and open an edit
        // in progress.
        if (setting_text_) {
            return;
        }
        std::string text = Text();
        if (text == told_text_) {
            return;
        }
        told_text_ = std::move(text);
        edit_in_progress_ = true;
        // The handler runs from a Qt signal, so an exception it throws goes to the
        // unhandled-exception report.
        Guarded([this] { Event_TextChange(); });
    };
    if (line_) {
        QObject::connect(line_, &QLineEdit::textChanged, line_, user_change);
        QObject::connect(line_, &QLineEdit::editingFinished, line_,
                         [this] { Guarded([this] { FinishEditing(); }); });
    } else {
        // QTextEdit has no editingFinished signal: a multi-line field's edit ends only when
        // FinishEditing is called.
        QObject::connect(multi_, &QTextEdit::textChanged, multi_, user_change);
    }
}

std::string EditField::Text() const {
    if (multi_) {
        return FromDocumentText(multi_->document());
    }
    // Before CreateWidget there is no widget, and the text is empty.
    return line_ ? line_->text().toStdString() : std::string();
}

void EditField::SetText(const std::string& text) {
    // A single-line field holds no more than its limit, whoever writes the text.
    const std::string held =
        line_ && limit_text_ > 0
            ? LeftCharacters(QString::fromStdString(text), limit_text_).toStdString()
            : text;
    // The comparison comes after cutting: with limit 3, setting "abcd" on a field showing "abc"
    // changes nothing and raises no TextChange.
    if (held == Text()) {
        return;
    }
    // An edit in progress ends here without raising EditingFinished.
    edit_in_progress_ = false;
    setting_text_ = true;
    if (multi_) {
        multi_->setPlainText(ToDocumentText(held));
    } else if (line_) {
        // Text from code goes in as given; the validator holds what the user enters.
        const QValidator* validator = line_->validator();
        line_->setValidator(nullptr);
        // This write comes without a textEdited signal, so the LineEdit drops its undo history and
        // starts a new one.
        line_->setText(QString::fromStdString(held));
        line_->setValidator(validator);
    }
    setting_text_ = false;
    // Read back rather than taken from held: in a multi-line field "a\nb" is stored as two
    // paragraphs and reads back as "a\rb".
    told_text_ = Text();
    Event_TextChange();
}

void EditField::FinishEditing() {
    if (!edit_in_progress_) {
        return;
    }
    edit_in_progress_ = false;
    Event_EditingFinished();
}

void EditField::SetMask(const std::string& mask) {
    // Every field's list restates the empty mask it was made with.
    if (mask == mask_) {
        return;
    }
    mask_ = mask;
    ApplyValidator();
}

void EditField::ApplyValidator() {
    if (!line_) {
        return;
    }
    // The FieldValidator is a child of the line, so without this delete each mask or limit change
    // would leave the old one alive; deleting it also deletes the rule it parents.
    delete line_->validator();
    QValidator* rule = mask_.empty() ? static_cast<QValidator*>(new LineValidator)
                                     : new MaskValidator(QString::fromStdString(mask_), nullptr);
    line_->setValidator(new FieldValidator(rule, limit_text_, line_));
}

bool EditField::ReadOnly() const {
    if (multi_) {
        return multi_->isReadOnly();
    }
    return line_ && line_->isReadOnly();
}

void EditField::SetReadOnly(bool read_only) {
    if (multi_) {
        multi_->setReadOnly(read_only);
        if (read_only) {
            multi_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        }
    } else if (line_) {
        line_->setReadOnly(read_only);
    }
}

void EditField::SetLimitText(int limit) {
    if (limit == limit_text_) {
        return;
    }
    limit_text_ = limit;
    HoldToLimit();
}

void EditField::HoldToLimit() {
    // The validator holds the limit: QLineEdit's maximum length would count UTF-16 units, and
    // before the validator drops control characters. The text held is cut like code's.
    ApplyValidator();
    // A multi-line field has no validator and SetText cuts nothing, so its text stays. On a
    // single-line field with limit 5, "abcdefg" becomes "abcde" and TextChange is raised.
    SetText(Text());
}

void EditField::SetMultiline(bool multiline) {
    // Without a widget yet, the switch is ignored.
    if (multiline == Multiline() || !Widget()) {
        return;
    }
    const std::string text = Text();
    const bool read_only = ReadOnly();
    if (multiline) {
        auto* edit = new QTextEdit;
        edit->setAcceptRichText(false);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The text goes in before the change signals are connected, so the switch itself raises no
        // TextChange unless HoldToLimit cuts the text.
        edit->setPlainText(ToDocumentText(text));
        line_ = nullptr;
        multi_ = edit;
    } else {
        auto* edit = new LineEdit(QString::fromStdString(text));
        multi_ = nullptr;
        line_ = edit;
    }
    ReplaceWidget(multi_ ? static_cast<QWidget*>(multi_) : line_);
    // The new widget starts editable.
    SetReadOnly(read_only);
    // The new line's validator, and its text cut to the limit.
    HoldToLimit();
    ConnectTextChanges();
}

void EditField::ApplyAlignment(int alignment) {
    if (line_) {
        line_->setAlignment(AlignmentOf(alignment) | Qt::AlignVCenter);
    } else if (multi_) {
        multi_->setAlignment(AlignmentOf(alignment));
    }
}

std::unique_ptr<StyledTextPrinter> EditField::styledTextPrinter(Graphics& surface,
                                                                double width) const {
    return std::make_unique<StyledTextPrinter>(surface, Text(), width);
}

// Keys that fit only one kind of field are dropped on the other, and none are stored, so
// SetMultiline does not carry Password, Border or scroll bars over to the new widget.
void EditField::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Text") {
        SetText(value.AsText());
    } else if (key == "Mask") {
        SetMask(value.AsText());
    } else if (key == "ReadOnly") {
        SetReadOnly(value.AsBool());
    } else if (key == "LimitText") {
        SetLimitText(static_cast<int>(value.AsInt()));
    } else if (key == "Multiline") {
        SetMultiline(value.AsBool());
    } else if (key == "Border") {
        if (line_) {
            line_->setFrame(value.AsBool());
        } else if (multi_) {
            multi_->setFrameShape(value.AsBool() ? QFrame::StyledPanel : QFrame::NoFrame);
        }
    } else if (key == "ScrollbarVertical") {
        if (multi_) {
            multi_->setVerticalScrollBarPolicy(value.AsBool() ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
        }
    } else if (key == "ScrollbarHorizontal") {
        if (multi_) {
            const bool on = value.AsBool();
            multi_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
            // A horizontal scroll bar turns wrapping off, so long lines scroll instead of
            // wrapping.
            multi_->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        }
    } else if (key == "Password") {
        if (line_) {
            line_->setEchoMode(value.AsBool() ? QLineEdit::Password : QLineEdit::Normal);
        }
    } else if (key == "Alignment") {
        ApplyAlignment(static_cast<int>(value.AsInt()));
    } else if (key == "TextColor") {
        SetColor(QPalette::Text, value.AsColor());
    } else if (key == "BackColor") {
        SetColor(QPalette::Base, value.AsColor());
    } else if (key == "AcceptTabs") {
        if (multi_) {
            // AcceptTabs true lets Tab insert a tab; false, as SetMultiline sets it, moves the
            // focus.
            multi_->setTabChangesFocus(!value.AsBool());
        }
    } else {
        RectControl::SetProperty(key, value);
    }
}

}  // namespace platform
