/*
 * Checks that the scroller reuses its rows, that a scroll step is quick and that frames stop once
 * motion has ended. Page is both the window and the scroller's delegate: it states the number and
 * height of the rows, takes a row view from the scroller and fills it for the index asked for.
 */
#include "support/Figures.h"
#include "ui/popup/PopupBuilder.h"
#include "ui/toolkit/NumberField.h"
#include "ui/toolkit/Panel.h"
#include "ui/toolkit/RecyclingScroller.h"
#include "ui/toolkit/Switch.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QTest>

namespace ostrel {
namespace {

class FormRow : public CellView
{
public:
    explicit FormRow(QWidget* control)
    {
        auto* texts = new QVBoxLayout;
        texts->addWidget(title);
        texts->addWidget(help);
        auto* card = new Panel;
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(Theme::cardPadding, Theme::gap, Theme::cardPadding, Theme::gap);
        row->addLayout(texts, 1);
        row->addWidget(control);
        (new QVBoxLayout(this))->addWidget(card);
    }

    // Initialised before the constructor's body runs, which puts both labels into the layout.
    Label* const title = new Label(Theme::TextStyle::Title);
    Label* const help = new Label(Theme::TextStyle::Help);
};

/// A page of form rows over a picture, as the editor shows it.
class Page : public QWidget, public IScrollerDelegate
{
public:
    explicit Page(int rows) : rows(rows)
    {
        Theme::Apply(*qApp);
        MasterCanvas::Tag(*this);
        // Promises Qt that paintEvent covers every pixel, so Qt does not clear the background
        // first. The promise holds while the page is no larger than its backdrop.
        setAttribute(Qt::WA_OpaquePaintEvent);
        backdrop.fill(Theme::backdrop);
        resize(backdrop.size());
        scroller->setGeometry(rect());
        scroller->SetDelegate(this);
        show();
        scroller->ReloadData();
        // Opening the window is over before a caller starts to time its steps.
        static_cast<void>(QTest::qWaitForWindowExposed(this));
    }

    int GetNumberOfCells(RecyclingScroller&) override { return rows; }
    int GetCellViewSize(RecyclingScroller&, int) override { return Theme::FromCanvasUnits(150); }

    CellView& GetCellView(RecyclingScroller&, int index) override
    {
        // Static, so that each call passes the same two templates. Both create a FormRow, which
        // the cast below relies on.
        static const CellTemplate kinds[] = {{"Toggle", [] { return new FormRow(new Switch); }},
                                             {"Number", [] { return new FormRow(new NumberField); }}};
        auto& row = static_cast<FormRow&>(scroller->GetCellView(kinds[index % 2]));
        row.title->SetText("Setting " + QString::number(index));
        // One, two or three sentences in turn, so a reused row usually has to lay out a text of
        // another length.
        row.help->SetText(QString("Changes how <b>fast</b> support grows in a zone. ").repeated(1 + index % 3));
        return row;
    }

    void Step()
    {
        scroller->SetScrollPosition(scroller->ScrollPosition() + 24);
        // Handles the events that the scroll has posted, so that their cost counts towards the
        // step.
        QCoreApplication::processEvents();
    }

    RecyclingScroller* const scroller = new RecyclingScroller(this);

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, backdrop); }

private:
    int rows;
    QPixmap backdrop{1280, 720};
};

// Counts the cells after 200 steps. The search is recursive and includes hidden widgets, so rows
// kept for reuse count too.
double LiveRows(int rows)
{
    Page page(rows);
    for (int step = 0; step < 200; ++step)
        page.Step();
    return static_cast<double>(page.findChildren<CellView*>().size());
}

FIGURES(Scrolling)
{
    // With reuse, the number of rows depends on the window's height and not on the number of
    // entries, so 100 entries set the limit for 10,000.
    figures::AtMost("live rows for 10,000 entries, against 100", LiveRows(10'000), LiveRows(100), "rows");
    Page page(10'000);
    figures::AtMost("a scroll step at 1280x720", figures::MedianMilliseconds(300, [&] { page.Step(); }), 4, "ms");
}

FIGURES(Resting)
{
    Page page(100);
    PopupBuilder builder(PopupTemplates::defaultPopup);
    builder.AddSpinningWheel();
    // A QPointer turns null if the popup is deleted, where a plain pointer would dangle.
    const QPointer<Popup> popup = builder.Show();
    page.findChild<Switch*>()->click();
    QTest::qWait(300);
    popup->CloseAndDestroy();
    QTest::qWait(100);

    // Counting starts after the waits that let the switch and the popup finish. With a target of
    // 0, a single further frame in 300 ms is a miss.
    const qint64 frames = FrameClock::FrameCount();
    QTest::qWait(300);
    figures::AtMost("frames once all motion has ended", static_cast<double>(FrameClock::FrameCount() - frames), 0,
                    "frames");
}

} // namespace
} // namespace ostrel
