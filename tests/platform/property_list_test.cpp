// Property lists: typed values, keys applied one after the other in list order, and lists
// that do not fit the control fail where they are applied.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/property.h"
#include "platform/static_controls.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::Color;
using platform::EditField;
using platform::PopupMenu;
using platform::PropertyList;
using platform::PropertyValue;

// Records the keys it is given.
class KeyRecorder : public platform::PropertyTarget {
  public:
    // Ignores the value and keeps only the key, so a test can see the order and the repeats that
    // SetProperties passes on; no key is checked or refused here.
    void SetProperty(std::string_view key, const PropertyValue& value) override {
        (void)value;
        keys.emplace_back(key);
    }
    // Keys in the order received, repeats included.
    std::vector<std::string> keys;
};

TEST(PropertyList, KeysAreAppliedInListOrder) {
    KeyRecorder target;
    // "Top" appears twice and both are recorded, so SetProperties neither merges nor drops a
    // repeated key before applying it.
    platform::SetProperties(target, {{"Top", 1}, {"Left", 2}, {"Top", 3}, {"Caption", "x"}});
    EXPECT_EQ(target.keys, (std::vector<std::string>{"Top", "Left", "Top", "Caption"}));
}

TEST(PropertyValue, ValuesReadAsTheirOwnTypeAndIntegersAsBooleans) {
    EXPECT_EQ(PropertyValue(42).AsInt(), 42);
    EXPECT_EQ(PropertyValue(int64_t{-7}).AsInt(), -7);
    EXPECT_EQ(PropertyValue("testo").AsText(), "testo");
    EXPECT_EQ(PropertyValue(std::string("")).AsText(), "");
    EXPECT_EQ(PropertyValue(Color{0x12ab34}).AsColor(), Color{0x12ab34});
    EXPECT_TRUE(PropertyValue(true).AsBool());
    // A boolean reads as the integer 1 or 0, and the integers 1 and 0 read as true and false; no
    // other type converts.
    EXPECT_EQ(PropertyValue(true).AsInt(), 1);
    EXPECT_EQ(PropertyValue(false).AsInt(), 0);
    EXPECT_TRUE(PropertyValue(1).AsBool());
    EXPECT_FALSE(PropertyValue(0).AsBool());
}

TEST(PropertyValue, TypeMismatchThrowsInvalidArgument) {
    struct Case {
        const char* name;
        PropertyValue value;
        // A lambda without captures converts to this function pointer, so each case carries its
        // own reader in a plain array.
        void (*read)(const PropertyValue&);
    };
    const Case cases[] = {
        {"text as integer", "12", [](const PropertyValue& v) { (void)v.AsInt(); }},
        {"text as boolean", "True", [](const PropertyValue& v) { (void)v.AsBool(); }},
        {"text as colour", "#ffffff", [](const PropertyValue& v) { (void)v.AsColor(); }},
        {"integer as text", 12, [](const PropertyValue& v) { (void)v.AsText(); }},
        {"integer as colour", 0xffffff, [](const PropertyValue& v) { (void)v.AsColor(); }},
        {"boolean as text", true, [](const PropertyValue& v) { (void)v.AsText(); }},
        {"colour as integer", Color{1}, [](const PropertyValue& v) { (void)v.AsInt(); }},
        {"colour as boolean", Color{1}, [](const PropertyValue& v) { (void)v.AsBool(); }},
    };
    // Each case reads a value as a type other than its own; text is never parsed, so "12" read as
    // an integer throws even though it holds digits.
    for (const Case& c : cases) {
        EXPECT_THROW(c.read(c.value), std::invalid_argument) << c.name;
    }
}

class ControlListTest : public ::testing::Test {
  protected:
    // Three kinds of control, so a key that one kind accepts can be checked against another kind
    // that refuses it.
    void SetUp() override {
        window_ = MakeWindow([](TestWindow& w) {
            w.Add<EditField>("Campo", At(10, 10));
            w.Add<PopupMenu>("Scelta", At(10, 40));
            w.Add<platform::StaticText>("Etichetta", At(10, 70));
        });
    }
    EditField& Field() { return window_->Get<EditField>("Campo"); }
    PopupMenu& Popup() { return window_->Get<PopupMenu>("Scelta"); }

    std::unique_ptr<TestWindow> window_;
};

TEST_F(ControlListTest, LaterKeyOverridesEarlierOne) {
    // Keys apply one by one, so the second "Text" overwrites the first, while "Left" between them
    // still takes effect.
    platform::SetProperties(Field(), {{"Text", "primo"}, {"Left", 5}, {"Text", "secondo"}});
    EXPECT_EQ(Field().Text(), "secondo");
    EXPECT_EQ(Field().Left(), 5);
}

// The rows come before the selection in a pop-up's list: the other way round, the selection
// finds no row to select and the rows arrive with nothing selected.
TEST_F(ControlListTest, OrderOfRowsAndSelectionDecidesTheSelection) {
    // The rows exist before ListIndex arrives, so index 2 finds the third row, "c".
    platform::SetProperties(Popup(), {{"InitialValue", "a\rb\rc"}, {"ListIndex", 2}});
    EXPECT_EQ(Popup().ListIndex(), 2);
    EXPECT_EQ(Popup().Text(), "c");

    // ListIndex comes first and is applied to the old rows; the new rows then replace them and
    // arrive with nothing selected, so the list ends with two rows and ListIndex -1.
    platform::SetProperties(Popup(), {{"ListIndex", 1}, {"InitialValue", "d\re"}});
    EXPECT_EQ(Popup().ListIndex(), -1);
    EXPECT_EQ(Popup().ListCount(), 2);
}

TEST_F(ControlListTest, UnknownKeyThrowsAndStopsTheList) {
    // "Nonsense" throws after "Text" is applied and before "HelpTag" is reached, so earlier keys
    // stay applied and later ones never run, as the next two checks show.
    EXPECT_THROW(platform::SetProperties(
                     Field(), {{"Text", "prima"}, {"Nonsense", 1}, {"HelpTag", "mai applicato"}}),
                 std::invalid_argument);
    EXPECT_EQ(Field().Text(), "prima");
    EXPECT_EQ(Field().HelpTag(), "");

    // A pop-up refuses "Text" and a static text refuses "Mask": which keys are known depends on
    // the kind of control.
    EXPECT_THROW(Popup().SetProperty("Text", "x"), std::invalid_argument);
    EXPECT_THROW(window_->Get<platform::StaticText>("Etichetta").SetProperty("Mask", "99"),
                 std::invalid_argument);
}

TEST_F(ControlListTest, MistypedValueThrowsInvalidArgument) {
    struct Case {
        const char* key;
        PropertyValue value;
    };
    // Every key here is one an edit field knows, given a value of the wrong type; strings of
    // digits such as "30", "10" or "1" are not converted.
    const Case cases[] = {
        {"Text", 5},    {"Mask", true},     {"LimitText", "30"}, {"Left", "10"},
        {"HelpTag", 0}, {"Multiline", "1"}, {"TextColor", 0},    {"Name", 1},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Field().SetProperty(c.key, c.value), std::invalid_argument) << c.key;
    }
    // The pop-up keeps the same rule for its own keys, rows and selection alike.
    EXPECT_THROW(Popup().SetProperty("InitialValue", 1), std::invalid_argument);
    EXPECT_THROW(Popup().SetProperty("ListIndex", "1"), std::invalid_argument);
}

TEST_F(ControlListTest, CommonKeysReachTheWidget) {
    // Each of these keys is checked below through the control and, where a Qt property matches, on
    // its widget too, so both must agree.
    platform::SetProperties(Field(), {{"HelpTag", "Inserire l'importo"},
                                      {"Enabled", false},
                                      {"Visible", false},
                                      {"TabIndex", 4},
                                      {"TabStop", false}});
    EXPECT_EQ(Field().HelpTag(), "Inserire l'importo");
    EXPECT_EQ(Field().Widget()->toolTip().toStdString(), "Inserire l'importo");
    EXPECT_FALSE(Field().Enabled());
    EXPECT_FALSE(Field().Widget()->isEnabled());
    EXPECT_FALSE(Field().Visible());
    EXPECT_FALSE(Field().Widget()->isVisible());
    // Tab order and tab stop are checked only through the control's own getters.
    EXPECT_EQ(Field().TabIndex(), 4);
    EXPECT_FALSE(Field().TabStop());
}

}  // namespace
}  // namespace platformtest
