#include "frmMainForm.h"

#include "batchrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

TMainForm::TMainForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle(QString::fromStdU16String(trovane::kApplicationTitle));
}

void WaitPumping(int aMs)
{
    if (aMs <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(aMs));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(aMs, &loop, &QEventLoop::quit);
    loop.exec();
}
