#pragma once

#include <QTabBar>

#include "render/ColorRef.h"

// The settings dialog's tab control. It covers the whole control area, tab strip and display
// area; the pages are the dialog's own child windows, laid over the display area and shown and
// hidden as tabs are chosen. A tab can be disabled (QTabBar's own state, so styles and
// assistive tools see it): it is drawn grey and cannot be chosen with the mouse or the
// keyboard. With hot tracking on, the caption of the enabled tab under the mouse is drawn in
// the hot colour.
//
// It paints its captions itself because a style draws every caption in its own text colour,
// and the hot tab's caption here is blue; it draws the display area's frame too, since the
// pages are the dialog's children placed from its template, not the pages of a QTabWidget.
class CSettingsTabCtrl : public QTabBar {
    Q_OBJECT
public:
    explicit CSettingsTabCtrl(QWidget* parent = nullptr);

    // Takes the dialog item's place (rect in the dialog's coordinates); from then on pages go
    // to the display area's top left corner.
    void Attach(QWidget* dialog, const QRect& rect);

    // A tab at the end for page; the page is moved to the display area (keeping its size) and
    // shown if it is the first, hidden otherwise. Returns the new tab's index.
    int AddPage(QWidget* page, const QString& caption);
    void EnableTab(int index, bool enable);
    bool IsTabEnabled(int index) const;
    // True when the tab is selected now or was selected; false for a disabled tab.
    bool SelectTab(int index);
    // Selects the next enabled tab in that direction (1 or -1), coming round at the ends.
    bool SelectNextTab(int direction);
    void SetHotColor(COLORREF colour);

    QWidget* Page(int index) const;
    QPoint PageOrigin() const { return QPoint(m_nPageLeft, m_nPageTop); }
    int HotTab() const { return m_nHotTab; }
    // The rectangle of the display area, in this control's coordinates.
    QRect DisplayRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnSelChange(int index);
    void ShowPage(int index, bool show);
    int NextEnabled(int from, int direction, bool wrap) const;
    int StripHeight() const;
    void DrawTab(QPainter& p, int index);
    // The mouse is at point (or has left, when leaving): the enabled tab under it becomes hot.
    void TrackHot(QPoint point, bool leaving);

    int m_nOldSel = -1;
    int m_nPageLeft = 4;
    int m_nPageTop = 28;
    COLORREF m_crHot = 0;
    int m_nHotTab = -1;
    bool m_bHotTrack = false;
};
