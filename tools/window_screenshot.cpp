// Draws the pictures of the window in docs/: a finished run, with a result
// on every entry, the summary line, and the tooltip of one entry. Run by
// tools/screenshots.sh on Qt's offscreen platform.
//
//   window_screenshot OUTPUT.png
#include "filelistbox.h"
#include "filelistcolumns.h"
#include "frmMainForm.h"
#include "runcontroller.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

using namespace trovane::app;

namespace {

void Write(const QString& aPath, const QByteArray& aBytes)
{
    QFile file(aPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(aBytes) != aBytes.size())
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", qPrintable(aPath));
}

void Pump(int aMs)
{
    QEventLoop loop;
    QTimer::singleShot(aMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshot OUTPUT.png\n");
        return 2;
    }
    // A fixed folder, so that the picture is the same each time.
    QDir root(QStringLiteral("/tmp/trovane-window"));
    root.removeRecursively();
    const QString documents = root.filePath(QStringLiteral("Documents"));
    for (const char* folder : {"letters", "notes", "recipes", "old"})
        QDir().mkpath(documents + "/" + folder);
    Write(documents + "/letters/to the bank.txt", "Dear Sir or Madam,\nplease find enclosed\n");
    Write(documents + "/notes/meeting 2014-02-25.txt", "- budget\n- rooms\n- dates\n");
    Write(documents + "/notes/greek lesson.txt",
          "\xEF\xBB\xBF"
          "Good morning: \xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1\n");
    Write(documents + "/recipes/bread.txt", "500 g flour\n10 g salt\n");
    Write(documents + "/recipes/soup.txt", "2 leeks\n4 potatoes\n");

    TMainForm form;
    form.RunController->Environment.ReportFolders = {root.path().toStdString()};
    for (const char* name :
         {"letters/to the bank.txt", "notes/meeting 2014-02-25.txt", "recipes/bread.txt",
          "recipes/soup.txt", "old/minutes 2009.txt", "notes/greek lesson.txt"})
        form.AddFile(QFile::encodeName(documents + "/" + name).toStdString());
    form.ComboBox1->setCurrentIndex(1); // ASCII
    form.show();
    form.RefreshControls();
    Pump(100);

    QEventLoop finished;
    QObject::connect(form.RunController, &TRunController::Finished, &finished, &QEventLoop::quit);
    form.btnStart->click();
    finished.exec();
    form.CheckListBox1->SetCurrentRow(-1);
    form.btnAddFiles->setFocus();
    Pump(100);

    // The tooltip of the entry that lost characters (the last one, so that
    // it hides no other), drawn where the desktop shows it, by the pointer.
    TFileListBox* list = form.CheckListBox1;
    const QRect entry = list->visualRect(list->ViewIndex(5, kFileColumn));
    const QPoint at = list->viewport()->mapToGlobal(entry.center() + QPoint(0, 6));
    QToolTip::showText(at, list->ToolTipAt(5), list->viewport());
    Pump(300);
    QPixmap picture = form.grab();
    QPainter painter(&picture);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            painter.drawPixmap(widget->pos() - form.mapToGlobal(QPoint(0, 0)), widget->grab());
    }
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "window_screenshot: cannot save %s\n", argv[1]);
        return 1;
    }
    form.SetConsoleProcessing(true);
    root.removeRecursively();
    return 0;
}
