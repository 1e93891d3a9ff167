#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class CShell;

// A static text that looks and behaves like a link in a web page: drawn in link colours,
// changing colour under the mouse, with the pointing hand, a tooltip showing its target,
// reachable with Tab and followed with Space or a click.
//
// The dialog places the label (text, font, geometry, alignment) as its item and then calls
// PreSubclassWindow, from which on the link has its font, cursor and tooltip. Targets and
// styles set before that are only remembered.
class CHyperLink : public QLabel {
    Q_OBJECT
public:
    enum : unsigned {
        LS_UNDERLINE = 0x01,
        LS_HOVERCOLOR = 0x02,
        LS_FITTEXT = 0x04,
        LS_FOCUSONCLICK = 0x10,
    };

    // Shared by every link.
    static const QColor LinkColor;     // neither active, hovered nor followed
    static const QColor ActiveColor;   // focus or pressed
    static const QColor FollowedColor; // opened, not active
    static const QColor HoverColor;    // under the mouse, with LS_HOVERCOLOR

    explicit CHyperLink(QWidget* parent = nullptr);

    void SetTarget(const QString& target);
    const QString& GetTarget() const { return m_strTarget; }
    // Removes and adds style bits; false (and nothing changed) when the two masks share one.
    // With apply, a link already attached shows the change at once.
    bool ChangeStyle(unsigned remove, unsigned add, bool apply);
    unsigned GetStyle() const { return m_dwStyle; }
    // Opens the target; beeps when that fails, shows the followed colour when it works.
    void FollowLink();
    // Attaches the link to the label as the dialog placed it.
    void PreSubclassWindow();
    bool IsAttached() const { return m_bAttached; }
    // Shrinks the label to its text, keeping it where its alignment puts the text.
    void FitToText();

    // The text colour for the link's state as it is now.
    QColor TextColor() const;
    bool IsActive() const { return m_bActive; }
    bool IsHover() const { return m_bHover; }
    bool IsFollowed() const { return m_bFollowed; }

    // Opens a web or mail address through the shell; false for anything else and when the
    // shell could not open it.
    static bool OpenTarget(const QString& address, CShell& shell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RebuildFont();
    void SetHover(bool hover);

    bool m_bActive = false;
    bool m_bHover = false;
    bool m_bFollowed = false;
    unsigned m_dwStyle = LS_UNDERLINE | LS_FITTEXT | LS_FOCUSONCLICK;
    QString m_strTarget;
    QFont m_font;
    bool m_bAttached = false;
};
