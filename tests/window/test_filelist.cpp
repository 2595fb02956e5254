// The file list as a table, on Qt's offscreen platform: what its rows draw
// of a long path, the keyboard's way to each result, the "Show:" filter and
// F8, removing entries, a file listed once whatever its name, Clear's
// question, and sorting, which the run follows and its results survive.
#include "filelistbox.h"
#include "filelistcolumns.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "testutil.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextItem>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

using namespace formtest;
using namespace trovane::app;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

constexpr int kCheckWait = 60000; // for the list's checks on a loaded machine

// A paint device that keeps the text drawn on it and where, so that a test
// reads what a widget really draws, whichever part of it cut the text.
class TTextCatcher : public QPaintDevice {
public:
    struct TText {
        QPointF at; // the start of its baseline
        QString text;
    };

    TTextCatcher(QSize aSize, int aDpi) : fSize(aSize), fDpi(aDpi) {}
    ~TTextCatcher() override
    {
        // The engine goes with this object: no painter may hold it.
        if (fEngine.isActive())
            qFatal("a painter is still active on the catcher");
    }
    QPaintEngine* paintEngine() const override { return &fEngine; }
    const std::vector<TText>& Texts() const { return fEngine.texts; }

protected:
    int metric(PaintDeviceMetric aMetric) const override
    {
        switch (aMetric) {
        case PdmWidth: return fSize.width();
        case PdmHeight: return fSize.height();
        case PdmWidthMM: return fSize.width() * 254 / (10 * fDpi);
        case PdmHeightMM: return fSize.height() * 254 / (10 * fDpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return fDpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class TEngine : public QPaintEngine {
    public:
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        void drawTextItem(const QPointF& aAt, const QTextItem& aItem) override
        {
            texts.push_back({painter()->deviceTransform().map(aAt), aItem.text()});
        }
        Type type() const override { return QPaintEngine::User; }

        std::vector<TText> texts;
    };

    QSize fSize;
    int fDpi;
    mutable TEngine fEngine;
};

// The text drawn in each visible row's File cell, by row.
std::map<int, QString> DrawnFileTexts(TFileListBox& aList)
{
    QWidget* viewport = aList.viewport();
    TTextCatcher catcher(viewport->size(), viewport->logicalDpiY());
    viewport->render(&catcher);
    std::map<int, std::vector<TTextCatcher::TText>> byRow;
    for (int row = 0; row < aList.count(); ++row) {
        const QRect cell = aList.visualRect(aList.ViewIndex(row, kFileColumn));
        if (!cell.intersects(viewport->rect()))
            continue;
        auto& texts = byRow[row];
        for (const TTextCatcher::TText& text : catcher.Texts())
            if (text.at.x() >= cell.left() && text.at.x() < cell.right() &&
                text.at.y() >= cell.top() && text.at.y() <= cell.bottom())
                texts.push_back(text);
    }
    std::map<int, QString> drawn;
    for (auto& [row, texts] : byRow) {
        std::sort(texts.begin(), texts.end(),
                  [](const auto& aA, const auto& aB) { return aA.at.x() < aB.at.x(); });
        QString line;
        for (const TTextCatcher::TText& text : texts)
            line += text.text;
        drawn[row] = line;
    }
    return drawn;
}

QString NameOf(const QString& aPath)
{
    return aPath.mid(aPath.lastIndexOf('/') + 1);
}

// Files with each kind of result when converted to ASCII, listed and run.
struct TRunOfEachKind {
    TempDir dir;
    TMainForm form;
    trovane::TBatchResult result;
    std::string pipeReason;

    TRunOfEachKind()
    {
        WriteFile(dir / "good.txt", "plain\n");
        // Unreadable for any user, root included.
        QCOMPARE(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
        WriteFile(dir / "lossy.txt", "omega \xCF\x89 and \xE2\x84\xA6\n");
        WriteFile(dir / "binary.dat", std::string("ab\0cd", 5));
        WriteFile(dir / "other.txt", "other\n");
        pipeReason = trovane::ConvertFileEncoding(dir / "pipe.txt", trovane::TEncoding::ASCII(),
                                                  trovane::TEncoding::UTF8())
                         .Reason;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        for (const char* name : {"good.txt", "pipe.txt", "lossy.txt", "binary.dat", "other.txt"})
            form.AddFile(dir / name);
        form.ComboBox1->setCurrentIndex(1); // ASCII
        result = RunAndWait(form);
    }
    ~TRunOfEachKind() { form.SetConsoleProcessing(true); }

    QString Failed() const { return "Failed: " + QString::fromStdString(pipeReason); }
};

// The entries, with their result texts, in the order shown.
QStringList NamesAndResults(const TMainForm& aForm)
{
    QStringList rows;
    const QStringList names = Names(aForm);
    for (int row = 0; row < names.size(); ++row)
        rows << NameOf(names[row]) + ": " + aForm.CheckListBox1->ResultTextAt(row);
    return rows;
}

void ClickHeader(TFileListBox& aList, int aColumn)
{
    QHeaderView* header = aList.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(aColumn) + 4, header->height() / 2));
}

} // namespace

class FileListTest : public QObject {
    Q_OBJECT

private slots:
    // 500 deep paths in a window of the usual size: every row in sight
    // draws its file's name whole at the end of its path, before and after
    // the results' columns narrow the File column, and nothing scrolls
    // sideways.
    void drawnRowsEndWithTheirFileNames()
    {
        TMainForm form;
        QString folders = "/tmp/x";
        for (int depth = 0; depth < 14; ++depth)
            folders += QString("/very-long-folder-name-%1").arg(depth);
        std::vector<std::string> names;
        for (int i = 0; i < 500; ++i) {
            names.push_back(
                (folders + QString("/file-%1.txt").arg(i, 4, 10, QChar('0'))).toStdString());
            form.AddFile(names.back());
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TFileListBox& list = *form.CheckListBox1;

        trovane::TBatchResult result;
        for (const std::string& name : names)
            result.Files.push_back({name, {}});
        for (const bool withResults : {false, true}) {
            if (withResults)
                list.ShowResults(result);
            QCoreApplication::processEvents();
            for (const int at : {0, 250, 499}) {
                list.scrollTo(list.ViewIndex(at, kFileColumn), QAbstractItemView::PositionAtCenter);
                const std::map<int, QString> drawn = DrawnFileTexts(list);
                QVERIFY(drawn.size() >= 5);
                QVERIFY(drawn.count(at));
                for (const auto& [row, text] : drawn) {
                    const QString path = QString::fromStdString(names[static_cast<size_t>(row)]);
                    QVERIFY2(text.endsWith(NameOf(path)) && text.startsWith("/") &&
                                 text.contains(QChar(0x2026)),
                             qPrintable(QString("%1: %2").arg(row).arg(text)));
                }
                // The whole path is in the tooltip and told to assistive
                // technology.
                const QModelIndex file = list.ViewIndex(at, kFileColumn);
                const QString path = QString::fromStdString(names[static_cast<size_t>(at)]);
                QCOMPARE(file.data(Qt::ToolTipRole).toString().section('\n', 0, 0), path);
                QCOMPARE(file.data(Qt::AccessibleDescriptionRole).toString(), path);
            }
            QVERIFY(!list.horizontalScrollBar()->isVisible());
            QVERIFY(list.horizontalHeader()->length() <= list.viewport()->width());
            QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
        }
        form.SetConsoleProcessing(true);
    }

    // The arrows reach each entry's Result cell, and assistive technology
    // reads the result there.
    void keyboardReachesEachResult()
    {
        TRunOfEachKind run;
        TFileListBox& list = *run.form.CheckListBox1;
        ShowActive(run.form);
        list.setFocus();
        PressKey(run.form, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 8 && list.currentIndex().column() != kResultColumn; ++i)
            PressKey(run.form, Qt::Key_Right);
        QCOMPARE(list.currentIndex().column(), int(kResultColumn));
        QStringList heard;
        for (int row = 0; row < list.count(); ++row) {
            QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&list)->focusChild();
            QVERIFY(cell);
            heard << cell->text(QAccessible::Name);
            PressKey(run.form, Qt::Key_Down);
        }
        QCOMPARE(heard, (QStringList{"Converted", run.Failed(), "2 characters replaced",
                                     "Skipped: binary", "Converted"}));
    }

    // "Show:" hides all but one kind of problem, the run still takes every
    // checked entry; F8 and Shift+F8 go round the problems shown.
    void filterAndF8FindTheProblems()
    {
        TRunOfEachKind run;
        TFileListBox& list = *run.form.CheckListBox1;
        ShowActive(run.form);
        const auto shown = [&list] {
            QStringList names;
            for (int row = 0; row < list.model()->rowCount(); ++row)
                names << NameOf(list.model()->index(row, kFileColumn).data().toString());
            return names;
        };
        struct TCase {
            TShowFilter filter;
            QStringList names;
        };
        for (const TCase& c :
             {TCase{TShowFilter::Failed, {"pipe.txt"}}, TCase{TShowFilter::Replaced, {"lossy.txt"}},
              TCase{TShowFilter::Skipped, {"binary.dat"}},
              TCase{TShowFilter::All,
                    {"good.txt", "pipe.txt", "lossy.txt", "binary.dat", "other.txt"}}}) {
            run.form.FilterBox1->setCurrentIndex(static_cast<int>(c.filter));
            QCOMPARE(shown(), c.names);
            QCOMPARE(run.form.FileEntries().size(), size_t(5));
        }

        // From the first entry, round and back.
        list.setFocus();
        list.SetCurrentRow(0);
        const auto current = [&list] {
            return NameOf(list.currentIndex().siblingAtColumn(kFileColumn).data().toString());
        };
        QStringList forward, backward;
        for (int i = 0; i < 4; ++i) {
            PressKey(run.form, Qt::Key_F8);
            forward << current();
            QCOMPARE(list.currentIndex().column(), int(kResultColumn));
        }
        QCOMPARE(forward, (QStringList{"pipe.txt", "lossy.txt", "binary.dat", "pipe.txt"}));
        for (int i = 0; i < 4; ++i) {
            PressKey(run.form, Qt::Key_F8, Qt::ShiftModifier);
            backward << current();
        }
        QCOMPARE(backward, (QStringList{"binary.dat", "lossy.txt", "pipe.txt", "binary.dat"}));
        // The whole row is selected, alone.
        QCOMPARE(list.SelectedRows(), QList<int>{3});

        // Where the filter hides all but the failed, F8 stays on it.
        run.form.FilterBox1->setCurrentIndex(static_cast<int>(TShowFilter::Failed));
        PressKey(run.form, Qt::Key_F8);
        QCOMPARE(current(), QString("pipe.txt"));
        // Adding a file listed but hidden shows it: the filter lets all
        // through again.
        run.form.AddFile(run.dir / "good.txt");
        QCOMPARE(run.form.FilterBox1->currentIndex(), int(TShowFilter::All));
        QCOMPARE(current(), QString("good.txt"));
    }

    // Delete, "Remove" and "Remove Checked" take entries off the list and
    // leave every file as it was.
    void removingTakesEntriesOffTheListOnly()
    {
        TempDir dir;
        const std::vector<std::string> files{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
        for (const std::string& file : files)
            WriteFile(dir / file, file + "\n");
        TMainForm form;
        QSignalSpy checked(form.CheckListBox1, &TFileListBox::CheckedCountChanged);
        for (const std::string& file : files)
            form.AddFile(dir / file);
        ShowActive(form);
        TFileListBox& list = *form.CheckListBox1;
        const auto names = [&form] {
            QStringList left;
            for (const QString& name : Names(form))
                left << NameOf(name);
            return left;
        };

        // Two rows apart, selected as by Ctrl+click; Delete takes both.
        list.setFocus();
        list.SetCurrentRow(1);
        list.selectionModel()->select(list.ViewIndex(3, kFileColumn),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(list.SelectedRows(), (QList<int>{1, 3}));
        PressKey(form, Qt::Key_Delete);
        QCOMPARE(names(), (QStringList{"a.txt", "c.txt", "e.txt"}));
        QCOMPARE(checked.last().at(0).toInt(), 3);
        // The entry after them is current: Delete goes on from there.
        PressKey(form, Qt::Key_Delete);
        QCOMPARE(names(), (QStringList{"a.txt", "e.txt"}));

        list.SetChecked(0, false);
        form.RemoveChecked1->trigger();
        QCOMPARE(names(), QStringList{"a.txt"});
        QCOMPARE(checked.last().at(0).toInt(), 0);
        QVERIFY(!form.btnStart->isEnabled());
        list.SetCurrentRow(0);
        form.Remove1->trigger();
        QCOMPARE(list.count(), 0);

        // A file taken off the list can be listed again.
        form.AddFile(dir / "b.txt");
        QCOMPARE(names(), QStringList{"b.txt"});
        for (const std::string& file : files)
            QCOMPARE(ReadFile(dir / file), file + "\n");
    }

    // A file is listed once, whatever name it is given: another entry for
    // it is not made, the one there is selected instead.
    void sameFileIsListedOnce()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "b.txt", "b\n");
        QVERIFY(QDir().mkpath(QString::fromStdString(dir / "sub")));
        WriteFile(dir / "sub/a.txt", "another a\n");
        QCOMPARE(::link((dir / "a.txt").c_str(), (dir / "hard.txt").c_str()), 0);
        QCOMPARE(::symlink((dir / "a.txt").c_str(), (dir / "soft.txt").c_str()), 0);
        TMainForm form;
        TFileListBox& list = *form.CheckListBox1;
        form.AddFile(dir / "a.txt");
        form.AddFile(dir / "b.txt");
        form.AddFile(dir / "missing.txt");
        QCOMPARE(list.count(), 3);
        struct TCase {
            std::string name;
            int listedAt; // -1: a new entry
        };
        const TCase cases[] = {
            {dir / "a.txt", 0},
            {dir / "hard.txt", 0},
            {dir / "soft.txt", 0},
            {dir / "sub/../a.txt", 0},
            {dir / "b.txt", 1},
            // Not there to look up: by its path.
            {dir / "missing.txt", 2},
            {dir / "sub/../missing.txt", 2},
            // The same name in another folder is another file.
            {dir / "sub/a.txt", -1},
        };
        for (const TCase& c : cases) {
            const int before = list.count();
            list.SetCurrentRow(-1);
            form.AddFile(c.name);
            if (c.listedAt < 0) {
                QCOMPARE(list.count(), before + 1);
                continue;
            }
            QVERIFY2(list.count() == before, c.name.c_str());
            QCOMPARE(list.SelectedRows(), QList<int>{c.listedAt});
        }
        QCOMPARE(Names(form), (QStringList{QString::fromStdString(dir / "a.txt"),
                                           QString::fromStdString(dir / "b.txt"),
                                           QString::fromStdString(dir / "missing.txt"),
                                           QString::fromStdString(dir / "sub/a.txt")}));
        form.SetConsoleProcessing(true);
    }

    // A file a run replaced is still the file of its entry.
    void convertedFileIsStillListedOnce()
    {
        TRunOfEachKind run;
        run.form.AddFile(run.dir / "good.txt");
        run.form.AddFile(run.dir / "lossy.txt");
        QCOMPARE(run.form.CheckListBox1->count(), 5);
        // Nothing was added: the results stay.
        QCOMPARE(run.form.CheckListBox1->ResultTextAt(0), QString("Converted"));
    }

    // Clear asks first where a slip would lose much: a long list, or the
    // results of a run.
    void clearAsksWhenMuchWouldBeLost()
    {
        TempDir dir;
        for (int i = 0; i < 25; ++i)
            WriteFile(dir / (std::to_string(i) + ".txt"), "x\n");
        struct TCase {
            int files;
            bool run;
            QString question; // empty: none asked
        };
        const TCase cases[] = {
            {3, false, ""},
            {20, false, ""},
            {21, false,
             "Remove all 21 files from the list? The files themselves stay as they are."},
            {1, true,
             "Remove the file from the list? The results of the last run go with them. The "
             "files themselves stay as they are."},
            {2, true,
             "Remove all 2 files from the list? The results of the last run go with them. The "
             "files themselves stay as they are."},
        };
        for (const TCase& c : cases) {
            TMainForm form;
            form.RunController->Environment.ReportFolders = {dir / "reports"};
            form.ComboBox1->setCurrentIndex(1);
            for (int i = 0; i < c.files; ++i)
                form.AddFile(dir / (std::to_string(i) + ".txt"));
            if (c.run)
                RunAndWait(form);
            if (c.question.isEmpty()) {
                TModalWatch asked;
                form.Clear1->trigger();
                QVERIFY(!asked.Seen());
                QCOMPARE(form.CheckListBox1->count(), 0);
                continue;
            }
            TBoxAnswer cancel;
            AnswerBox(cancel, "&Cancel");
            form.Clear1->trigger();
            QCOMPARE(cancel.text, c.question);
            QCOMPARE(cancel.buttons, (QStringList{"&Remove", "&Cancel"}));
            QCOMPARE(form.CheckListBox1->count(), c.files);
            QCOMPARE(form.CheckListBox1->HasResults(), c.run);
            TBoxAnswer remove;
            AnswerBox(remove, "&Remove");
            form.Clear1->trigger();
            QCOMPARE(remove.clicked, QString("&Remove"));
            QCOMPARE(form.CheckListBox1->count(), 0);
            QVERIFY(!form.CheckListBox1->HasResults());
            form.SetConsoleProcessing(true);
        }
        QCOMPARE(ReadFile(dir / "0.txt"), std::string("x\r\n"));
        QCOMPARE(ReadFile(dir / "24.txt"), std::string("x\n"));
    }

    // A click on a header sorts; the run takes the entries as shown, and
    // every result stays on its own file however they are sorted after.
    void runFollowsTheSortAndResultsFollowTheirFiles()
    {
        TempDir dir;
        WriteFile(dir / "z.dat", std::string("z\0", 2));
        WriteFile(dir / "m.txt", "plain\n");
        WriteFile(dir / "a.txt", "omega \xCF\x89\n");
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        for (const char* name : {"z.dat", "m.txt", "a.txt"})
            form.AddFile(dir / name);
        form.ComboBox1->setCurrentIndex(1);
        ShowActive(form);
        TFileListBox& list = *form.CheckListBox1;
        ClickHeader(list, kFileColumn);
        const QStringList sorted{QString::fromStdString(dir / "a.txt"),
                                 QString::fromStdString(dir / "m.txt"),
                                 QString::fromStdString(dir / "z.dat")};
        QCOMPARE(Names(form), sorted);

        const trovane::TBatchResult result = RunAndWait(form);
        QStringList taken;
        for (const trovane::TFileOutcome& outcome : result.Files)
            taken << QString::fromStdString(outcome.FileName);
        QCOMPARE(taken, sorted);
        const QString a = "a.txt: 1 character replaced", m = "m.txt: Converted",
                      z = "z.dat: Skipped: binary";
        QCOMPARE(NamesAndResults(form), (QStringList{a, m, z}));

        // Each click, and each file keeps its result.
        struct TClick {
            int column;
            QStringList rows;
        };
        const TClick clicks[] = {
            {kFileColumn, {z, m, a}},   // descending
            {kResultColumn, {a, z, m}}, // the problems first
            {kResultColumn, {m, z, a}}, // descending
            {kResultColumn, {z, m, a}}, // the order of adding
        };
        for (const TClick& click : clicks) {
            ClickHeader(list, click.column);
            QCOMPARE(NamesAndResults(form), click.rows);
        }
        QCOMPARE(list.ResultAt(2), TEntryResult::ConvertedWithReplacements);
        QVERIFY(list.ToolTipAt(2).endsWith("\n1 character the target lacks was replaced"));
        QVERIFY(IconKey(list, 0) && IconKey(list, 1) && IconKey(list, 0) != IconKey(list, 2));
        form.SetConsoleProcessing(true);
    }

    // Results go to the entries the run was given, by entry: sorted
    // otherwise meanwhile, or one of them gone, each lands on its own file.
    void resultsLandOnTheirEntriesWhateverTheRows()
    {
        TFileListBox list;
        for (const char* name : {"/r/b.txt", "/r/c.txt", "/r/a.txt", "/r/d.txt"})
            list.AddFile(name);
        list.SetChecked(3, false);
        const std::vector<TEntryId> run = list.EntryIds(true);
        QCOMPARE(run.size(), size_t(3));
        trovane::TBatchResult result;
        for (const char* name : {"/r/b.txt", "/r/c.txt", "/r/a.txt"}) {
            trovane::TFileOutcome outcome{name, {}};
            outcome.Conversion.Replaced = name[3] - 'a' + 1;
            result.Files.push_back(outcome);
        }
        list.sortByColumn(kFileColumn, Qt::DescendingOrder);
        list.SetCurrentRow(1); // c.txt
        list.RemoveSelected();
        list.ShowResults(result, run);
        QStringList rows;
        for (int row = 0; row < list.count(); ++row)
            rows << NameOf(list.ToolTipAt(row).section('\n', 0, 0)) + ": " + list.ResultTextAt(row);
        QCOMPARE(rows, (QStringList{"d.txt: ", "b.txt: 2 characters replaced",
                                    "a.txt: 1 character replaced"}));
    }

    // Space checks or unchecks every selected entry; the count of checked
    // entries is told for the program's changes too.
    void checksAndTheirCount()
    {
        TFileListBox list;
        QSignalSpy user(&list, &TFileListBox::UserCheckChanged);
        QSignalSpy count(&list, &TFileListBox::CheckedCountChanged);
        for (const char* name : {"/c/a", "/c/b", "/c/c"})
            list.AddFile(name);
        QCOMPARE(count.last().at(0).toInt(), 3);
        list.SetCurrentRow(0);
        list.selectionModel()->select(list.ViewIndex(2, kFileColumn),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(list.CheckedCount(), 1);
        QCOMPARE(count.last().at(0).toInt(), 1);
        QCOMPARE(user.count(), 1);
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(list.CheckedCount(), 3);
        QCOMPARE(user.count(), 2);
        list.SetAllChecked([](bool) { return false; });
        QCOMPARE(count.last().at(0).toInt(), 0);
        list.SetChecked(1, true);
        QCOMPARE(count.last().at(0).toInt(), 1);
        QCOMPARE(user.count(), 2);
    }
};

QTEST_MAIN(FileListTest)
#include "test_filelist.moc"
