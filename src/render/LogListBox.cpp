#include "render/LogListBox.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QScrollBar>

#include "platform/DialogUnits.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CLogListBox::CLogListBox(QWidget* parent)
    : QListWidget(parent),
      backColour(QApplication::palette().color(QPalette::Active, QPalette::Button)),
      backBrush(backColour)
{
    // The list box of the main window: no selection, nothing sorted, never the focus.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(LoadString(IDS_A11Y_LOG));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);

    // Read once: the log keeps the colour it was made with.
    QPalette pal = palette();
    pal.setBrush(QPalette::Base, backBrush);
    pal.setBrush(QPalette::Window, backBrush);
    setPalette(pal);
    viewport()->setAutoFillBackground(true);

    // Remember who has the focus, to hand it back should it land here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != this && now != nullptr)
            lastFocus = now;
        else if (now == this && old != nullptr && old != this)
            lastFocus = old;
    });
}

CLogListBox::~CLogListBox() = default;

void CLogListBox::AddLine(const char* text)
{
    if (!text) {
        ResetContent();
        return;
    }
    AddLine(QString::fromUtf8(text));
}

void CLogListBox::AddLine(const QString& text)
{
    InsertString(0, text);
    scrollToTop();
}

void CLogListBox::ResetContent()
{
    clear();
    RecalcExtent();
}

int CLogListBox::AddString(const QString& text)
{
    return InsertString(-1, text);
}

int CLogListBox::InsertString(int index, const QString& text)
{
    const int n = count();
    if (index < -1 || index > n)
        return -1;
    EnsureDefaultTabStops();
    const int at = index == -1 ? n : index;
    insertItem(at, text);
    MeasureLine(at, text);
    SendExtent();
    // Qt's list tells the accessibility bridge nothing of a new item; a reader learns of the
    // line as a child added to the log.
    if (QAccessible::isActive()) {
        QAccessibleEvent added(this, QAccessible::ObjectCreated);
        added.setChild(at);
        QAccessible::updateAccessibility(&added);
    }
    return at;
}

int CLogListBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    delete takeItem(index);
    const int width = lineWidths[static_cast<std::size_t>(index)];
    lineWidths.erase(lineWidths.begin() + index);
    if (width >= maxWidth)
        maxWidth = lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    SendExtent();
    return count();
}

bool CLogListBox::SetTabStops(int n, const int* stops)
{
    // A list without the tab-stop style refuses, as the list box does.
    if (!useTabStops || n < 0 || (n > 0 && !stops))
        return false;
    tabCount = n;
    tabStops.reset();
    if (n > 0) {
        tabStops = std::make_unique<int[]>(static_cast<std::size_t>(n));
        const CDialogUnits du(font());
        for (int i = 0; i < n; ++i)
            tabStops[i] = du.X(stops[i]);
    }
    RecalcExtent();
    return true;
}

void CLogListBox::RecalcExtent()
{
    EnsureDefaultTabStops();
    lineWidths.clear();
    maxWidth = 0;
    const int n = count();
    for (int i = 0; i < n; ++i)
        MeasureLine(i, item(i)->text());
    SendExtent();
}

void CLogListBox::EnsureDefaultTabStops()
{
    // A stop every 2 dialog units until someone sets others; refused without the style.
    // SetTabStops measures every line itself, so this runs before a line is measured.
    if (!tabStops && useTabStops) {
        const int every = 2;
        SetTabStops(1, &every);
    }
}

int CLogListBox::MeasureText(const QString& text) const
{
    const QFontMetrics fm = fontMetrics();
    if (!useTabStops || !tabStops || !text.contains(QLatin1Char('\t')))
        return fm.horizontalAdvance(text);
    // Tabbed extent: one stop repeats at its distance, several are positions; past the last
    // position a tab is as wide as a space.
    int x = 0;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\t'))
            continue;
        x += fm.horizontalAdvance(text.mid(start, i - start));
        start = i + 1;
        if (i == text.size())
            break;
        int next = -1;
        if (tabCount == 1) {
            const int step = std::max(1, tabStops[0]);
            next = (x / step + 1) * step;
        } else {
            for (int k = 0; k < tabCount; ++k)
                if (tabStops[k] > x) {
                    next = tabStops[k];
                    break;
                }
        }
        x = next > x ? next : x + fm.horizontalAdvance(QLatin1Char(' '));
    }
    return x;
}

void CLogListBox::MeasureLine(int index, const QString& text)
{
    // One average character of margin behind the text.
    const int width = MeasureText(text) + fontMetrics().averageCharWidth();
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), lineWidths.size());
    lineWidths.insert(lineWidths.begin() + static_cast<std::ptrdiff_t>(at), width);
    if (width > maxWidth)
        maxWidth = width;
}

void CLogListBox::SendExtent()
{
    updateGeometries();
}

void CLogListBox::updateGeometries()
{
    QListWidget::updateGeometries();
    // The horizontal range is the widest line, not what the view would work out itself.
    const int page = viewport()->width();
    horizontalScrollBar()->setPageStep(page);
    horizontalScrollBar()->setRange(0, std::max(0, maxWidth - page));
}

void CLogListBox::focusInEvent(QFocusEvent* event)
{
    // Hand the focus straight back; with no one to give it to, just let it go.
    QWidget* const back = lastFocus.data();
    if (back && back != this && back->isVisible() && back->window() == window())
        back->setFocus(event->reason());
    else
        clearFocus();
}
