/*
 * Takes typed values out of dialog controls and puts indexes and ids into them. Both Integer
 * checks end in Fail, which latches m_bFailed, so a caller can run its checks in sequence and only
 * the first bad value is reported. ParseInteger does the text work without touching any widget.
 */
#include "platform/DataExchange.h"

#include <climits>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "platform/Prompt.h"
#include "platform/Services.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CDataExchange::CDataExchange(QWidget* dialog, bool quiet) : m_bQuiet(quiet), m_pDlgWnd(dialog) {}

bool CDataExchange::Fail(QLineEdit* edit, const QString& message)
{
    // Recorded in quiet passes too, and before the message box runs, so the pass already counts as
    // failed while the box is open.
    m_bFailed = true;
    m_pFailed = edit;
    if (!m_bQuiet) {
        CServices::Of(m_pDlgWnd).prompt->MessageBox(m_pDlgWnd ? m_pDlgWnd->window() : nullptr, message, QMessageBox::Ok,
                                                    QMessageBox::Warning);
        if (edit) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    return false;
}

bool CDataExchange::Integer(QLineEdit* edit, int& value)
{
    if (m_bFailed)
        return false;
    int parsed = 0;
    if (!ParseInteger(edit->text(), parsed))
        return Fail(edit, LoadString(IDS_PARSE_INT));
    value = parsed;
    return true;
}

bool CDataExchange::Integer(QLineEdit* edit, int& value, int minValue, int maxValue)
{
    // The parse has already stored the number in value when the range check below rejects it.
    if (!Integer(edit, value))
        return false;
    if (value < minValue || value > maxValue)
        return Fail(edit, LoadString(IDS_PARSE_INT_RANGE).arg(minValue).arg(maxValue));
    return true;
}

bool ParseInteger(const QString& text, int& value)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return false;
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Growth stops once past INT_MAX, so long input cannot overflow, yet later characters are
        // still checked: 99999999999 stops at 9999999999 and becomes 2147483647.
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (c.unicode() - '0');
    }
    const long long v = negative ? -magnitude : magnitude;
    value = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
    return true;
}

void SetComboIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void CheckButton(QButtonGroup* group, int id)
{
    // An exclusive group keeps one button checked; none is a valid state here.
    const bool exclusive = group->exclusive();
    // An exclusive group refuses to uncheck its checked button, so an unknown id would leave the
    // old choice standing.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == id);
    group->setExclusive(exclusive);
}
