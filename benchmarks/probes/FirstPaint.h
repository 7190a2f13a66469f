#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

/// Shows the window and, once it has been painted, prints the resident memory in MiB and ends the process at once.
inline int ReportFirstPaint(QWidget& window)
{
    struct Watcher : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, Report);
            return false;
        }

        static void Report()
        {
            QFile pages("/proc/self/statm");
            pages.open(QIODevice::ReadOnly);
            std::printf("%f\n", pages.readAll().split(' ').value(1).toDouble() * getpagesize() / (1 << 20));
            std::fflush(stdout);
            _exit(0);
        }
    } watcher;

    window.installEventFilter(&watcher);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
