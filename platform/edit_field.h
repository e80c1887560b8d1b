#pragma once

#include <memory>
#include <string>

#include "platform/control.h"

class QLineEdit;
class QTextEdit;

namespace platform {

class Graphics;
class StyledTextPrinter;

// A text field: single-line with an optional input mask and length limit, or multi-line
// (the platform's texts break lines with a carriage return, which the field keeps).
class EditField : public RectControl {
  public:
    EditField() = default;

    std::string Text() const;
    // Sets the text; raises TextChange only when the text really changes.
    void SetText(const std::string& text);
    const std::string& Mask() const { return mask_; }
    // Each "9" of the mask is one optional digit; "." is the decimal separator, typed and
    // shown as the comma. Typed and pasted text is held to the mask.
    void SetMask(const std::string& mask);
    bool ReadOnly() const;
    void SetReadOnly(bool read_only);
    int LimitText() const { return limit_text_; }
    void SetLimitText(int limit);
    bool Multiline() const { return multi_ != nullptr; }

    // A printer over the field's text for the surface, laid out at the given block width.
    std::unique_ptr<platform::StyledTextPrinter> styledTextPrinter(Graphics& surface,
                                                                   double width) const;

    void SetProperty(std::string_view key, const PropertyValue& value) override;

    // Raised after every change of the text, typed, pasted or set from code.
    virtual void Event_TextChange() { RaiseInstanceEvent("TextChange"); }

  protected:
    QWidget* CreateWidget() override;

  private:
    void SetMultiline(bool multiline);
    void ConnectTextChanges();
    void ApplyAlignment(int alignment);

    QLineEdit* line_ = nullptr;
    QTextEdit* multi_ = nullptr;
    std::string mask_;
    int limit_text_ = 0;
    bool setting_text_ = false;
};

}  // namespace platform
