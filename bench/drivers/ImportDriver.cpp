// A whole Bible imported as the editor does it, in the real event loop: the
// import dialog reads the file a slice at a time on its timer, every book is
// chosen, and the verses join a bank list. Tells on standard output:
//   idle-kb        resident memory once the dialog is up, before the file is read
//   peak-kb        the process's peak resident memory at the end
//   longest-slice-ms, slices, progress-steps   how the window kept answering
//   rows           how many rows joined the list
// With "cancel MS" the dialog's 취소 is clicked MS milliseconds after the start,
// and it tells cancel-ms: from the click being posted to the dialog having stopped.
#include "PeakMemory.h"
#include "editor/BankListModel.h"
#include "editor/BibleImportDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <set>

namespace {
long residentKilobytes()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            std::sscanf(line + 6, "%ld", &kilobytes);
    }
    std::fclose(status);
    return kilobytes;
}

QPushButton *buttonNamed(QWidget &window, const QString &text)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int cancelAfterMs = argc > 3 && std::strcmp(argv[2], "cancel") == 0 ? std::atoi(argv[3]) : -1;

    BankListModel bank;
    BibleImportDialog dialog;
    dialog.show();
    QApplication::processEvents();
    std::printf("idle-kb %ld\n", residentKilobytes());

    // Every slice is timed from the timer's call to its return.
    QElapsedTimer clock;
    double longestSliceMs = 0;
    int slices = 0;
    std::set<int> progressSeen;
    QObject::connect(dialog.progressBar(), &QProgressBar::valueChanged, [&](int value) { progressSeen.insert(value); });
    QObject::connect(&dialog, &BibleImportDialog::versesImported,
                     [&](const QList<VerseEntry> &verses) { bank.appendEntries(verses); });
    // A slice is the time between two turns of the event loop while the dialog works.
    QElapsedTimer sliceClock;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (sliceClock.isValid()) {
            longestSliceMs = std::max(longestSliceMs, double(sliceClock.nsecsElapsed()) / 1e6);
            ++slices;
        }
        sliceClock.start();
        switch (dialog.phase()) {
        case BibleImportDialog::Phase::Choosing: {
            QList<int> all;
            for (int i = 0; i < dialog.bible()->books.size(); ++i)
                all.append(i);
            dialog.selectBooks(all);
            dialog.confirm();
            break;
        }
        case BibleImportDialog::Phase::Finished:
        case BibleImportDialog::Phase::Failed:
        case BibleImportDialog::Phase::Cancelled:
            QApplication::quit();
            break;
        default:
            break;
        }
    });

    double cancelPostedMs = -1;
    double cancelMs = -1;
    if (cancelAfterMs >= 0) {
        QTimer::singleShot(cancelAfterMs, [&] {
            QPushButton *cancel = buttonNamed(dialog, QStringLiteral("취소"));
            if (!cancel || !cancel->isEnabled())
                return;
            cancelPostedMs = double(clock.nsecsElapsed()) / 1e6;
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        });
        QObject::connect(&dialog, &QDialog::rejected, [&] {
            // Quitting closes the dialog too: only the click's own rejection counts.
            if (cancelPostedMs >= 0 && dialog.phase() == BibleImportDialog::Phase::Cancelled)
                cancelMs = double(clock.nsecsElapsed()) / 1e6 - cancelPostedMs;
        });
    }

    clock.start();
    watch.start();
    dialog.startWithFile(path);
    QApplication::exec();

    printPeakMemory();
    std::printf("longest-slice-ms %.3f\nslices %d\nprogress-steps %zu\nrows %d\n", longestSliceMs, slices,
                progressSeen.size(), bank.rowCount());
    if (cancelAfterMs >= 0)
        std::printf("cancel-posted-ms %.3f\ncancel-ms %.3f\n", cancelPostedMs, cancelMs);
    std::printf("total-ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);
    return dialog.phase() == BibleImportDialog::Phase::Failed ? 1 : 0;
}
