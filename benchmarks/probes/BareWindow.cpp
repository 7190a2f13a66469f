#include "FirstPaint.h"

#include <QLabel>

// The least that a Qt Widgets program with a text on screen can be.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("New Scenario");
    return ReportFirstPaint(window);
}
