#pragma once

#include <memory>
#include <string>

#include "platform/control.h"

class QLabel;

namespace platform {

class Picture;

// A label; a carriage return in its text starts a new line.
class StaticText : public RectControl {
  public:
    std::string Text() const;
    void SetText(const std::string& text);
    void SetProperty(std::string_view key, const PropertyValue& value) override;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    QLabel* Label() const;
};

// A titled frame that holds other controls.
class GroupBox : public RectControl {
  public:
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetProperty(std::string_view key, const PropertyValue& value) override;
    QWidget* ChildArea(int page) const override;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A horizontal divider line.
class Separator : public RectControl {
  protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A drawing area that paints a background picture; without a picture it shows none.
class Canvas : public RectControl {
  public:
    const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
    void SetBackdrop(std::shared_ptr<Picture> picture);
    void SetProperty(std::string_view key, const PropertyValue& value) override;
    bool TakesTabFocus() const override { return accept_focus_; }

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    std::shared_ptr<Picture> backdrop_;
    bool accept_focus_ = false;
};

// A view that shows one picture.
class ImageWell : public RectControl {
  public:
    const std::shared_ptr<Picture>& Image() const { return image_; }
    void SetImage(std::shared_ptr<Picture> picture);

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    std::shared_ptr<Picture> image_;
};

}  // namespace platform
