// Qt's own texts in Italian, from Qt's translations folder: the print dialog's title and a
// field's right-click menu; Qt's English texts when the file is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "platform/application.h"
#include "platform/edit_field.h"
#include "platform/qt_translations.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using Texts = std::vector<std::string>;

// A field's right-click menu: undo, redo, cut, copy, paste, delete, select all; a separator
// reads as an empty text.
const Texts kItalianMenu = {"Ann&ulla", "&Rifai",  "", "&Taglia",        "&Copia",
                            "&Incolla", "Elimina", "", "Seleziona tutto"};
const Texts kEnglishMenu = {"&Undo",  "&Redo",  "", "Cu&t",      "&Copy",
                            "&Paste", "Delete", "", "Select All"};

class QtTranslationsTest : public ::testing::Test {
  protected:
    // Each test starts without Qt's translations (the test program installs them as the
    // program does) and leaves them installed for the tests after it.
    void SetUp() override { RemoveTranslators(); }
    void TearDown() override {
        window_.reset();
        RemoveTranslators();
        platform::InstallQtTranslations();
    }

    static QList<QTranslator*> Translators() {
        return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    }
    static void RemoveTranslators() { qDeleteAll(Translators()); }

    static std::string PrintDialogTitle() {
        return QCoreApplication::translate("QPrintDialog", "Print").toStdString();
    }

    // What a right-click into a field shows, each item without its shortcut.
    Texts RightClickMenu() {
        window_ = MakeWindow(
            [](TestWindow& w) { w.Add<platform::EditField>("Campo", At(10, 10, 200, 22)); });
        QMenu* menu = testsupport::RightClick(window_->Get<platform::EditField>("Campo").Widget());
        if (!menu) {
            ADD_FAILURE() << "no menu after a right-click";
            return {};
        }
        Texts texts;
        for (const QAction* action : menu->actions()) {
            texts.push_back(action->text().section(u'\t', 0, 0).toStdString());
        }
        menu->close();
        return texts;
    }

    std::unique_ptr<TestWindow> window_;
};

// Where the translations are looked for, and what Qt then says.
struct FolderCase {
    const char* name;
    bool qt_folder;  // Qt's own translations folder, or an empty one
    bool installed;
    std::string print_dialog_title;
    Texts menu;
};

void PrintTo(const FolderCase& row, std::ostream* os) {
    *os << row.name;
}

class QtTranslationsFolderTest : public QtTranslationsTest,
                                 public ::testing::WithParamInterface<FolderCase> {};

TEST_P(QtTranslationsFolderTest, GivesQtsTexts) {
    const FolderCase& row = GetParam();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString locale = QLocale().name();

    EXPECT_EQ(row.qt_folder ? platform::InstallQtTranslations()
                            : platform::InstallQtTranslations(empty.path().toStdString()),
              row.installed);
    EXPECT_EQ(Translators().size(), row.installed ? 1 : 0);
    EXPECT_EQ(PrintDialogTitle(), row.print_dialog_title);
    EXPECT_EQ(RightClickMenu(), row.menu);
    // Only the texts: the locale, and with it the numbers' format, stays the machine's.
    EXPECT_EQ(QLocale().name(), locale);
}

const FolderCase kFolderCases[] = {
    {"QtsFolderSpeaksItalian", true, true, "Stampa", kItalianMenu},
    {"FolderWithoutTheFileKeepsEnglish", false, false, "Print", kEnglishMenu},
};

INSTANTIATE_TEST_SUITE_P(Table, QtTranslationsFolderTest, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtTranslationsTest, AMissingFileDoesNotStopALaterInstall) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(platform::InstallQtTranslations(empty.path().toStdString()));
    EXPECT_TRUE(platform::InstallQtTranslations());
    EXPECT_EQ(PrintDialogTitle(), "Stampa");
}

TEST_F(QtTranslationsTest, TheProcessInstallsThemOnce) {
    int argc = 1;
    char name[] = "qt_translations_test";
    char* argv[] = {name, nullptr};
    for (int run = 1; run <= 2; ++run) {
        std::string title;
        const int status = platform::RunProcess(
            argc, argv,
            [&title] {
                title = PrintDialogTitle();
                QTimer::singleShot(0, qApp, &platform::Quit);
            },
            [] {});
        EXPECT_EQ(status, 0);
        EXPECT_EQ(title, "Stampa") << "run " << run;
        EXPECT_EQ(Translators().size(), 1) << "run " << run;
    }
    // Installing again keeps the one there.
    EXPECT_TRUE(platform::InstallQtTranslations());
    EXPECT_EQ(Translators().size(), 1);
}

}  // namespace
}  // namespace platformtest
