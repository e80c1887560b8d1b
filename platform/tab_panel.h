#pragma once

#include <string>

#include "platform/control.h"

class QTabWidget;

namespace platform {

// A panel of pages with tabs; Value is the page shown, counted from 0, while the controls it
// holds count their page from 1.
class TabPanel : public RectControl {
  public:
    int Value() const;
    void SetValue(int page);
    int PageCount() const;
    std::string PageCaption(int page) const;
    void SetProperty(std::string_view key, const PropertyValue& value) override;
    QWidget* ChildArea(int page) const override;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    // After a change of page, the focus goes to the first control of the page shown.
    void FocusShownPage();
    void SetTabDefinition(const std::string& definition);
    QTabWidget* Tabs() const;
};

}  // namespace platform
