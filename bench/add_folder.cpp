// How alive the window stays while "Add Folder..." lists a big folder: makes
// a folder of N small files (default 100,000) in subfolders of 1,000, adds
// it to a main window on Qt's offscreen platform, and measures, while the
// list fills, the longest time the window's event loop went without
// turning (a timer asks every 10 ms), and the time to list them all.
//
//   QT_QPA_PLATFORM=offscreen bench/add_folder [FILES] [RUNS]
//
// TROVANE_BENCH_TRACE=1 prints each new longest gap, when it came and how
// many files were listed by then.
//
// Goal: the window answers every 100 ms while the list fills.
#include "filelistbox.h"
#include "frmMainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using trovane::app::TMainForm;

namespace {

void MakeFolder(const QString& aRoot, int aFiles)
{
    const std::string root = QFile::encodeName(aRoot).toStdString();
    for (int i = 0; i < aFiles; ++i) {
        const std::string folder = root + "/part" + std::to_string(i / 1000);
        if (i % 1000 == 0)
            QDir().mkpath(QString::fromStdString(folder));
        std::ofstream(folder + "/file" + std::to_string(i) + ".txt") << "line " << i << '\n';
    }
}

struct TFigures {
    double longestGapMs = 0, listedMs = 0;
};

TFigures AddOnce(const QString& aFolder, int aFiles)
{
    TMainForm form;
    form.SetConsoleProcessing(true);
    form.show();
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - last > longest && std::getenv("TROVANE_BENCH_TRACE"))
            std::printf("  gap %lld ms at %lld ms, %d listed\n", static_cast<long long>(now - last),
                        static_cast<long long>(now), form.CheckListBox1->count());
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start(10);
    form.AddFolder(aFolder, {}, true);
    while (form.IsAddingFolder() || form.CheckListBox1->count() < aFiles)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    TFigures figures;
    figures.listedMs = static_cast<double>(clock.elapsed());
    figures.longestGapMs = static_cast<double>(longest);
    return figures;
}

double Median(std::vector<double> aValues)
{
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int files = argc > 1 ? std::stoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 3;
    QTemporaryDir dir;
    std::printf("making %d files ...\n", files);
    MakeFolder(dir.path(), files);
    std::vector<double> gaps, listed;
    for (int run = 0; run < runs; ++run) {
        const TFigures figures = AddOnce(dir.path(), files);
        std::printf("run %d: longest gap %.0f ms, all %d listed in %.2f s\n", run + 1,
                    figures.longestGapMs, files, figures.listedMs / 1000);
        gaps.push_back(figures.longestGapMs);
        listed.push_back(figures.listedMs);
    }
    std::printf("median [min-max]: longest gap %.0f [%.0f-%.0f] ms, listed in %.2f [%.2f-%.2f] s "
                "(goal: gap <= 100 ms)\n",
                Median(gaps), *std::min_element(gaps.begin(), gaps.end()),
                *std::max_element(gaps.begin(), gaps.end()), Median(listed) / 1000,
                *std::min_element(listed.begin(), listed.end()) / 1000,
                *std::max_element(listed.begin(), listed.end()) / 1000);
    return 0;
}
