#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "platform/DialogUnits.h"

class CDataExchange;

// A dialog that lives inside another window, such as a page of a tabbed dialog: no caption
// or border, its controls placed from its template in dialog units of its font and found by
// item id. Each page loads its values into its controls and saves them back explicitly;
// saving checks what was typed.
class CChildDialog : public QWidget {
    Q_OBJECT
public:
    // The template's size in dialog units.
    CChildDialog(int templateWidth, int templateHeight);
    ~CChildDialog() override;

    // Makes the window a hidden child of parent, builds the controls and initialises it.
    bool Create(QWidget* parent);

    // Puts the values into the controls.
    virtual void LoadValues() = 0;
    // Takes the values from the controls and checks them; a bad one is reported, gets the
    // focus, and the result is false. The values before it are taken, the ones after it not.
    bool SaveValues() { return Save(false); }
    // Takes what it can from the controls and reports nothing; false when a value was bad.
    bool SaveValuesQuietly() { return Save(true); }
    // The control that the last failed save pointed at; null after one that went through.
    QWidget* FailedControl() const { return m_pFailed; }

    QWidget* GetDlgItem(unsigned id) const { return m_items.value(id); }

    // The horizontal base of the page's dialog units: its font's, or wider where a text
    // needs it (see CTextFit).
    int BaseX() const { return Units().BaseX(); }
    // Lays the page out again with a wider base (the widest that a set of pages needs); a
    // base narrower than the page's texts need is not taken.
    void SetBaseX(int baseX);

    // The item id of controls that need none.
    static constexpr unsigned IDC_STATIC = 0xFFFF;

protected:
    // Builds the template's controls (through AddItem).
    virtual void CreateControls() = 0;
    // After the controls exist: the default puts the values into them.
    virtual bool OnInitDialog();
    // Takes the values from the controls in the page's order, checking typed ones through dx;
    // false at the first bad one.
    virtual bool TakeValues(CDataExchange& dx) = 0;

    // Places control at its template rectangle (dialog units) and registers it under id.
    template<class W> W* AddItem(unsigned id, W* control, int x, int y, int cx, int cy)
    {
        PlaceItem(id, control, x, y, cx, cy);
        return control;
    }
    void PlaceItem(unsigned id, QWidget* control, int x, int y, int cx, int cy);
    CDialogUnits Units() const
    {
        const CDialogUnits own(font());
        return m_nBaseX > 0 ? own.WithBaseX(m_nBaseX) : own;
    }

private:
    bool Save(bool quiet);
    // Places the page and its controls from the template in the current units.
    void PlaceAll();

    struct Placed {
        QPointer<QWidget> control;
        QRect units;
    };

    const int m_templateWidth;
    const int m_templateHeight;
    QHash<unsigned, QWidget*> m_items;
    std::vector<Placed> m_placed;
    int m_nBaseX = 0;
    QPointer<QWidget> m_pFailed;
};
