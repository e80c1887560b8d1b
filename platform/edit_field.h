#pragma once

#include <memory>
#include <string>

#include "platform/control.h"

class QTextEdit;

namespace platform {

class Graphics;
class LineEdit;
class StyledTextPrinter;

// A text field: single-line with an optional input mask and length limit, or multi-line
// (the platform's texts break lines with a carriage return, which the field keeps). What the
// user enters into a single-line field stays on one line.
class EditField : public RectControl {
  public:
    EditField() = default;

    std::string Text() const;
    // Sets the text as given, past the mask and the one-line rule that hold the user's input,
    // but cut to the limit; raises TextChange only when the text really changes. Text set from
    // code ends the user's edit in progress.
    void SetText(const std::string& text);
    const std::string& Mask() const { return mask_; }
    // Each "9" of the mask is one optional digit; "." is the decimal separator, typed and
    // shown as the comma. Typed and pasted text is held to the mask.
    void SetMask(const std::string& mask);
    bool ReadOnly() const;
    void SetReadOnly(bool read_only);
    // A single-line field holds at most this many characters as the user sees them (0: no
    // limit); what does not fit is dropped a whole character at a time.
    int LimitText() const { return limit_text_; }
    void SetLimitText(int limit);
    bool Multiline() const { return multi_ != nullptr; }

    // A printer over the field's text for the surface, laid out at the given block width.
    std::unique_ptr<platform::StyledTextPrinter> styledTextPrinter(Graphics& surface,
                                                                   double width) const;

    void SetProperty(std::string_view key, const PropertyValue& value) override;

    // True from the user's first change of the text (typed, pasted, cut) until the edit ends.
    bool EditInProgress() const { return edit_in_progress_; }
    // Ends the user's edit in progress, if any, and raises EditingFinished. The field does it
    // itself when it loses the focus or takes Return or Enter; a button press does it for
    // every field of its window.
    void FinishEditing();

    // Raised after every change of the text, typed, pasted or set from code.
    virtual void Event_TextChange() { RaiseInstanceEvent("TextChange"); }
    // Raised when the user's edit ends, with the text as the user left it.
    virtual void Event_EditingFinished() {}

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    void SetMultiline(bool multiline);
    // The validator of a single-line field: its mask, or the one-line rule without one, and its
    // limit.
    void ApplyValidator();
    // Applies the validator and cuts the text held to the limit.
    void HoldToLimit();
    void ConnectTextChanges();
    void ApplyAlignment(int alignment);

    LineEdit* line_ = nullptr;
    QTextEdit* multi_ = nullptr;
    // The text the last TextChange told of: Qt also signals edits that leave the text as it was.
    std::string told_text_;
    std::string mask_;
    int limit_text_ = 0;
    bool setting_text_ = false;
    bool edit_in_progress_ = false;
};

}  // namespace platform
