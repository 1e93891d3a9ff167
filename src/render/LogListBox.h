#pragma once

#include <memory>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QListWidget>
#include <QPointer>

#include "players/GameLog.h"

// The game log below the board: the newest line at the top, a horizontal scroll range that
// always fits the widest line, the dialog's button-face background, and it never keeps the
// keyboard focus.
class CLogListBox : public QListWidget, public CGameLog {
    Q_OBJECT
public:
    explicit CLogListBox(QWidget* parent = nullptr);
    ~CLogListBox() override;

    // Non-null: inserts the text as line 0 and scrolls to it. Null: removes every line.
    void AddLine(const char* text);
    void AddLine(const QString& text) override;
    void ResetContent() override;
    // Measures every line again.
    void RecalcExtent();

    // The list box operations, with their results: the new line's index (or -1), the number
    // of lines left (or -1), and whether the tab stops were taken.
    int AddString(const QString& text);
    int InsertString(int index, const QString& text);
    int DeleteString(int index);
    bool SetTabStops(int count, const int* stops); // stops in dialog template units

    // The tab-stop style of a list box; the game log has none. Without it SetTabStops is
    // refused and lines are measured as plain text.
    void SetUseTabStops(bool use) { useTabStops = use; }
    bool UsesTabStops() const { return useTabStops; }

    int GetHorizontalExtent() const { return maxWidth; }
    const std::vector<int>& LineWidths() const { return lineWidths; }
    int TabCount() const { return tabCount; }
    const int* TabStops() const { return tabStops.get(); }
    QColor BackColour() const { return backColour; }

protected:
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int MeasureText(const QString& text) const;
    void MeasureLine(int index, const QString& text);
    void EnsureDefaultTabStops();
    void SendExtent();

    std::vector<int> lineWidths;
    int maxWidth = 0;
    int tabCount = 0;
    std::unique_ptr<int[]> tabStops;
    QColor backColour;
    QBrush backBrush;

    bool useTabStops = false;
    QPointer<QWidget> lastFocus; // who had the focus before us, to give it back
};
