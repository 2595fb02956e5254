// Helpers of the window's tests: answering modal windows, keys as the
// desktop delivers them, and holding a run, or the list's checks, at a
// chosen point.
#pragma once

#include "run/batchrun.h"
#include "readingchecker.h"
#include "runcontroller.h"

#include <QDesktopServices>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trovane::app {
class TFileListBox;
class TMainForm;
} // namespace trovane::app

namespace formtest {

using trovane::app::TMainForm;
using trovane::app::TRunController;

// Runs aAnswer on the next modal window to appear (a message box or the
// file dialog), once the event loop shows it.
void WhenModalAppears(const std::function<void(QWidget*)>& aAnswer);

// Turns away any modal window that appears while it lives, and tells
// whether one did.
class TModalWatch {
public:
    TModalWatch();
    bool Seen() const { return fSeen; }

private:
    QTimer fTimer;
    bool fSeen = false;
};

// What a message box showed, and the button clicked in it.
struct TBoxAnswer {
    QString title, text, clicked;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
};

// Clicks the next message box's button with the text aButton; records the
// box in aRecord.
void AnswerBox(TBoxAnswer& aRecord, const QString& aButton);

QStringList Names(const TMainForm& aForm);
QList<bool> Checks(const TMainForm& aForm);
// The list's Reading column, entry by entry.
QStringList Readings(const TMainForm& aForm);
// Its Result column.
QStringList Results(const TMainForm& aForm);

// The Windows-1251 bytes of "Съешь же ещё этих мягких французских булок, да
// выпей чаю." and a line end, and the same bytes read as KOI8-R (by iconv),
// in UTF-8.
extern const std::string kRussian1251;
extern const std::string kRussian1251AsKoi8r;

// Receives the file addresses the desktop is asked to open while it lives.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    TUrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& aUrl) { urls << aUrl; }
};

// Shows the form and makes it the active window, so that keys reach it as
// they do from the desktop.
void ShowActive(TMainForm& aForm);

// A key as the desktop delivers it: to the window, through its shortcuts,
// to whatever has the focus or to an open pop-up.
void PressKey(TMainForm& aForm, Qt::Key aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier);

// Records the end of each run.
class TRunEnds {
public:
    explicit TRunEnds(TRunController* aController);
    // Waits (turning the event loop) until aCount runs have ended.
    bool Wait(size_t aCount = 1);
    std::vector<trovane::TBatchResult> Results;

private:
    QObject fContext;
};

// Starts a run by a click and waits for its end; the run's result.
trovane::TBatchResult RunAndWait(TMainForm& aForm);

// Holds a run's worker thread at the first progress report that aWhen picks,
// until Release; so a test can act while the run is surely in the middle of
// a file. The worker gives up waiting after 30 s (a window that does not
// turn its event loop would never release it), and at once once the hold
// goes.
class TRunHold {
public:
    TRunHold(TRunController& aController, std::function<bool(const trovane::TRunProgress&)> aWhen);
    ~TRunHold() { Release(); }
    TRunHold(const TRunHold&) = delete;
    TRunHold& operator=(const TRunHold&) = delete;

    bool Reached() const { return fState->reached.load(); }
    bool Released() const { return fState->released.load(); }
    bool TimedOut() const { return fState->timedOut.load(); }
    void Release() { fState->go.release(); }

private:
    struct TState {
        bool held = false; // worker thread only
        std::atomic<bool> reached{false}, released{false}, timedOut{false};
        QSemaphore go;
    };
    std::shared_ptr<TState> fState; // shared with the worker's hook
};

// Holds the list's checker before the aAtFile-th file it is about to read
// (counted from 1), until Release; so a test can act while the checks are
// surely under way. As TRunHold, it gives up after 30 s.
class TCheckHold {
public:
    TCheckHold(trovane::app::TReadingChecker& aChecker, int aAtFile);
    ~TCheckHold() { Release(); }
    TCheckHold(const TCheckHold&) = delete;
    TCheckHold& operator=(const TCheckHold&) = delete;

    bool Reached() const { return fState->reached.load(); }
    bool TimedOut() const { return fState->timedOut.load(); }
    // The files the checker has come to, the held one included.
    int Files() const { return fState->files.load(); }
    void Release() { fState->go.release(); }

private:
    struct TState {
        std::atomic<int> files{0};
        std::atomic<bool> reached{false}, timedOut{false};
        QSemaphore go;
    };
    std::shared_ptr<TState> fState; // shared with the checker's hook
};

// A file of many pieces for a run to be held in the middle of.
std::string BigText();

// What assistive technology reads in the list's cell of aRow and aColumn.
QString AccessibleCellText(const trovane::app::TFileListBox& aList, int aRow, int aColumn);

// The icon of the entry in aRow, as a key that tells icons apart (0: none).
qint64 IconKey(const trovane::app::TFileListBox& aList, int aRow);

QString MnemonicFree(QString aText);

} // namespace formtest
