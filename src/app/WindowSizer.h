#pragma once

#include <QSize>

#include "app/WindowPlacer.h"

class CBoardWnd;
class CWindowSettings;
class QWidget;

// The main window's size: from its smallest size (the template's, or narrower where the view
// keeps to whole cells) it grows and shrinks in whole steps of 8 pixels in both directions, one
// pixel per board column, never beyond the screen; a size the window manager holds is laid out
// in the most whole steps it holds. The size in steps is kept between runs; the window opens in
// the middle of its screen. What the window answers to the window manager (maximise and
// restore, its place on the screen) is the placer's, which asks the sizer for the steps.
class CWindowSizer {
public:
    explicit CWindowSizer(CResizableDialog& window);

    // pixels, rounded up to whole steps.
    static int WholeSteps(int pixels);

    // Once the board view is set up: trims the window to the view's whole cells and makes what
    // is left the smallest size, which the window manager offers in the same steps.
    void FixSmallestSize(CBoardWnd& board, QWidget& log);
    // The size the window takes for a proposed one, and the client size its controls are laid
    // out for.
    QSize OnSizing(QSize proposed) const;
    QSize LayoutSize(QSize client) const;
    // The size kept from the last run, shrunk to what this screen holds, and centred on it.
    void RestoreSize(const CWindowSettings& settings);
    void Save(CWindowSettings& settings) const;

private:
    void TrimBoard(CBoardWnd& board, QWidget& log);
    // The most whole steps beyond the smallest size that the screen's free area holds, frame
    // included; -1 when there is no screen to ask.
    int StepsThatFit() const;

    CResizableDialog& m_window;
    CWindowPlacer m_placer;
};
