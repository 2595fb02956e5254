// The main window as a person uses it, on Qt's offscreen platform.
#include "frmMainForm.h"
#include "testutil.h"
#include "version.h"
#include "zov.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Runs aAnswer on the next modal window to appear (a message box or the
// file dialog), once the event loop shows it.
void WhenModalAppears(const std::function<void(QWidget*)>& aAnswer)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, aAnswer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            aAnswer(modal);
        }
    });
    timer->start(10);
}

// Clicks the message box's button with the given text; records the box.
struct TBoxAnswer {
    QString title, text, clicked;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
};

void AnswerBox(TBoxAnswer& aRecord, const QString& aButton)
{
    WhenModalAppears([&aRecord, aButton](QWidget* aModal) {
        auto* box = qobject_cast<QMessageBox*>(aModal);
        QVERIFY(box);
        aRecord.title = box->windowTitle();
        aRecord.text = box->text();
        aRecord.icon = box->icon();
        if (box->defaultButton())
            aRecord.defaultButton = box->defaultButton()->text();
        for (QAbstractButton* button : box->buttons()) {
            aRecord.buttons << button->text();
            if (button->text() == aButton) {
                aRecord.clicked = aButton;
                button->click();
            }
        }
    });
}

QStringList Names(const TMainForm& aForm)
{
    QStringList names;
    for (const auto& entry : aForm.FileEntries())
        names << QString::fromStdString(entry.FileName);
    return names;
}

QList<bool> Checks(const TMainForm& aForm)
{
    QList<bool> checks;
    for (const auto& entry : aForm.FileEntries())
        checks << entry.Checked;
    return checks;
}

// Receives the addresses the desktop is asked to open.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& aUrl) { urls << aUrl; }
};

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void layoutIsFixedAndFitsItsCaptions()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Trovane"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.ComboBox1->count(), 6);
        QCOMPARE(form.ComboBox1->currentText(), QString("UTF-8"));
        QCOMPARE(form.btnAddFiles->text(), QString("Add File(s)..."));
        QCOMPARE(form.btnStart->text(), QString("Start!"));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.Label1, form.btnAddFiles, form.Label2, form.ComboBox1, form.btnStart,
                 form.btnExit, form.LinkLabel1}) {
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY(form.rect().contains(control->geometry()));
        }
        // Focus starts on "Add File(s)..." and tabs through in order.
        QCOMPARE(QApplication::focusWidget(), form.btnAddFiles);
        QList<QWidget*> chain;
        for (QWidget* w = form.btnAddFiles; chain.size() < 6; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        QCOMPARE(chain, (QList<QWidget*>{form.btnAddFiles, form.CheckListBox1, form.ComboBox1,
                                         form.btnStart, form.btnExit, form.LinkLabel1}));
        QVERIFY(!form.btnStart->isDefault() && !form.btnExit->isDefault());
        form.SetConsoleProcessing(true);
    }

    void listCommandsAndTheStartButton()
    {
        TMainForm form;
        QSignalSpy userChecks(&form, &TMainForm::CheckListBox1ClickCheck);
        QVERIFY(!form.btnStart->isEnabled());
        // On an empty list the commands change nothing.
        for (QAction* item : {form.CheckAll1, form.UncheckAll1, form.Invert1, form.Clear1})
            item->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());

        for (const char* name : {"a", "b", "a"})
            form.AddFile(name);
        form.RefreshControls();
        QCOMPARE(Names(form), (QStringList{"a", "b", "a"}));
        QVERIFY(form.btnStart->isEnabled());
        form.UncheckAll1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, false, false}));
        // How many entries are checked plays no part.
        QVERIFY(form.btnStart->isEnabled());
        form.CheckAll1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        form.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        userChecks.clear();
        form.Invert1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, true, false}));
        // The program's own changes raise nothing.
        QCOMPARE(userChecks.count(), 0);

        // The user's own click, by the space bar and by the mouse.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.CheckListBox1->setCurrentRow(0);
        form.CheckListBox1->setFocus();
        QTest::keyClick(form.CheckListBox1, Qt::Key_Space);
        QCOMPARE(Checks(form), (QList<bool>{true, true, false}));
        QCOMPARE(userChecks.count(), 1);
        QStyleOptionViewItem option;
        option.initFrom(form.CheckListBox1);
        option.rect = form.CheckListBox1->visualItemRect(form.CheckListBox1->item(2));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = form.CheckListBox1->style()->subElementRect(
            QStyle::SE_ItemViewItemCheckIndicator, &option, form.CheckListBox1);
        QTest::mouseClick(form.CheckListBox1->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        QCOMPARE(userChecks.count(), 2);

        form.Clear1->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());
    }

    void dropAddsLocalFilesInOrderAndSkipsFolders()
    {
        TempDir dir;
        WriteFile(dir / "one.txt", "1");
        WriteFile(dir / "caf\xE9.txt", "2");
        QDir().mkpath(QString::fromStdString(dir / "folder"));
        TMainForm form;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt")),
                      QUrl::fromLocalFile(QString::fromStdString(dir / "folder")),
                      QUrl("https://example.invalid/remote.txt"),
                      QUrl::fromEncoded(QByteArray("file://") +
                                        QByteArray::fromStdString(dir.Path()).toPercentEncoding("/") +
                                        "/caf%E9.txt"),
                      QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        const auto entries = form.FileEntries();
        QCOMPARE(entries.size(), size_t(3));
        QCOMPARE(entries[0].FileName, dir / "one.txt");
        // The name's own bytes, not valid UTF-8.
        QCOMPARE(entries[1].FileName, dir / "caf\xE9.txt");
        QCOMPARE(entries[2].FileName, dir / "one.txt");
        QVERIFY(entries[0].Checked && entries[1].Checked && entries[2].Checked);
        QVERIFY(form.btnStart->isEnabled());
    }

    void addFilesThroughTheDialog()
    {
        TempDir dir;
        WriteFile(dir / "Makefile", "all:\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        form.OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        form.OpenDialog1->setDirectory(QString::fromStdString(dir.Path()));
        WhenModalAppears([](QWidget* aModal) { qobject_cast<QDialog*>(aModal)->reject(); });
        form.btnAddFiles->click();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());

        // The first filter shows files without a dot too.
        QCOMPARE(form.OpenDialog1->selectedNameFilter(), QString("All Files (*)"));
        WhenModalAppears([](QWidget* aModal) {
            // As a person types two names and presses Enter.
            auto* name = aModal->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText("\"Makefile\" \"b.txt\"");
            QTest::keyClick(name, Qt::Key_Return);
        });
        form.btnAddFiles->click();
        QCOMPARE(form.CheckListBox1->count(), 2);
        QStringList names = Names(form);
        names.sort();
        QCOMPARE(names, (QStringList{QString::fromStdString(dir / "Makefile"),
                                     QString::fromStdString(dir / "b.txt")}));
        QVERIFY(form.btnStart->isEnabled());
        form.SetConsoleProcessing(true);
    }

    void closingAsksWhileFilesAreListed()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // An empty list closes at once.
        QVERIFY(form.close());

        form.show();
        form.AddFile("a.txt");
        TBoxAnswer answer;
        AnswerBox(answer, "&No");
        QVERIFY(!form.close());
        QCOMPARE(answer.title, QString("Confirm"));
        QCOMPARE(answer.text, QString("Do you really want to exit?"));
        QCOMPARE(answer.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(answer.defaultButton, QString("&Yes"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.CheckListBox1->count(), 1);

        // Esc is Exit.
        TBoxAnswer escape;
        AnswerBox(escape, "&No");
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(escape.clicked, QString("&No"));
        QVERIFY(form.isVisible());

        TBoxAnswer yes;
        AnswerBox(yes, "&Yes");
        form.btnExit->click();
        QVERIFY(!form.isVisible());

        // After a command-line run nothing is asked.
        form.show();
        form.SetConsoleProcessing(true);
        QVERIFY(form.close());
    }

    void linkOpensTheHelpPage()
    {
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        TMainForm form;
        QVERIFY(form.LinkLabel1->text().contains("<a href="));
        // The about line carries the version.
        QVERIFY(form.LinkLabel1->text().startsWith(QString("Trovane ") + trovane::kVersion + " "));
        emit form.LinkLabel1->linkActivated(HelpPageUrl());
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls[0].isLocalFile());
        QVERIFY2(QFileInfo(catcher.urls[0].toLocalFile()).isFile(),
                 qPrintable(catcher.urls[0].toString()));
    }

    void startConvertsTheCheckedEntriesAndReports()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        form.AddFile(dir / "a.txt");
        form.AddFile(dir / "b.txt");
        form.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        form.ComboBox1->setCurrentIndex(2);
        const QDir reports(QCoreApplication::applicationDirPath());
        const QStringList before = reports.entryList({"zov-report-*.txt"});
        form.btnStart->click();
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xFF\xFE" "a\0\r\0\n\0", 8));
        QCOMPARE(ReadFile(dir / "b.txt"), std::string("b\n"));
        QStringList after = reports.entryList({"zov-report-*.txt"}, QDir::Files, QDir::Time);
        QVERIFY(!after.isEmpty());
        const QString report = reports.filePath(after.first());
        const std::string text = ReadFile(report.toStdString());
        QVERIFY(text.find("Destination Encoding is Unicode\r\n") != std::string::npos);
        QVERIFY(text.find(dir / "a.txt" + "\t2\t8\r\n") != std::string::npos);
        QVERIFY(text.find("b.txt") == std::string::npos);
        QVERIFY(text.find("Files Count 1\r\n") != std::string::npos);
        for (const QString& name : after)
            if (!before.contains(name))
                QFile::remove(reports.filePath(name));
        // Entries stay listed after a run.
        QCOMPARE(form.CheckListBox1->count(), 2);
        form.SetConsoleProcessing(true);
    }

    void unusableNumberShowsTheErrorBoxThenTheWindow()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a");
        const std::string file = dir / "a.txt";
        TBoxAnswer answer;
        AnswerBox(answer, "OK");
        bool checked = false;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<TMainForm*>(widget);
                if (!form || !form->isVisible() || QApplication::activeModalWidget())
                    continue;
                timer->stop();
                checked = form->ComboBox1->currentText() == "ANSI" &&
                          form->CheckListBox1->count() == 0 && !form->btnStart->isEnabled();
                form->close();
            }
        });
        timer->start(10);
        std::string program = "trovane", number = "99999999999";
        std::string fileArgument = file;
        char* argv[] = {program.data(), fileArgument.data(), number.data(), nullptr};
        QCOMPARE(TrovaneMain(3, argv), 2);
        delete timer;
        QCOMPARE(answer.title, QString("Trovane"));
        QCOMPARE(answer.text, QString("''99999999999'' is not a valid integer value."));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(answer.buttons, QStringList{"OK"});
        QVERIFY(checked);
        QCOMPARE(ReadFile(file), std::string("a"));
    }
};

QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
