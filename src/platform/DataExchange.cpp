#include "platform/DataExchange.h"

#include <climits>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "platform/Prompt.h"
#include "platform/Services.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CDataExchange::CDataExchange(QWidget* dialog, ItemLookup item, bool saveAndValidate, bool quiet)
    : m_bSaveAndValidate(saveAndValidate), m_bQuiet(quiet), m_pDlgWnd(dialog), m_item(std::move(item))
{}

QWidget* CDataExchange::PrepareCtrl(unsigned id)
{
    m_pLastControl = m_item ? m_item(id) : nullptr;
    m_bEditLastControl = false;
    return m_pLastControl;
}

QWidget* CDataExchange::PrepareEditCtrl(unsigned id)
{
    PrepareCtrl(id);
    m_bEditLastControl = true;
    return m_pLastControl;
}

void CDataExchange::Fail(const QString& message)
{
    if (!m_bQuiet) {
        CServices::Of(m_pDlgWnd).prompt->MessageBox(m_pDlgWnd ? m_pDlgWnd->window() : nullptr, message, QMessageBox::Ok,
                                                    QMessageBox::Warning);
        if (m_pLastControl) {
            m_pLastControl->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl); edit && m_bEditLastControl)
                edit->selectAll();
        }
    }
    throw Failure{m_pLastControl};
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
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (c.unicode() - '0');
    }
    const long long v = negative ? -magnitude : magnitude;
    value = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
    return true;
}

void DDX_Text(CDataExchange& dx, unsigned id, int& value)
{
    auto* edit = qobject_cast<QLineEdit*>(dx.PrepareEditCtrl(id));
    if (!edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    int parsed = 0;
    if (!ParseInteger(edit->text(), parsed))
        dx.Fail(LoadString(IDS_PARSE_INT));
    value = parsed;
}

void DDX_Text(CDataExchange& dx, unsigned id, QString& value)
{
    auto* edit = qobject_cast<QLineEdit*>(dx.PrepareEditCtrl(id));
    if (!edit)
        return;
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int minValue, int maxValue)
{
    if (!dx.m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    dx.Fail(LoadString(IDS_PARSE_INT_RANGE).arg(minValue).arg(maxValue));
}

void DDX_CBIndex(CDataExchange& dx, unsigned id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(dx.PrepareCtrl(id));
    if (!combo)
        return;
    if (dx.m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void DDX_Check(CDataExchange& dx, unsigned id, int& value)
{
    auto* box = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(id));
    if (!box)
        return;
    if (dx.m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void DDX_Radio(CDataExchange& dx, unsigned id, int& value)
{
    auto* first = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(id));
    if (!first)
        return;
    QButtonGroup* const group = first->group();
    const QList<QAbstractButton*> buttons = group ? group->buttons() : QList<QAbstractButton*>{first};
    if (dx.m_bSaveAndValidate) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                value = i;
        return;
    }
    // An exclusive group keeps one button checked; none is a valid state here.
    const bool exclusive = group && group->exclusive();
    if (exclusive)
        group->setExclusive(false);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
    if (exclusive)
        group->setExclusive(true);
}

void DDX_Slider(CDataExchange& dx, unsigned id, int& value)
{
    auto* slider = qobject_cast<QAbstractSlider*>(dx.PrepareCtrl(id));
    if (!slider)
        return;
    if (dx.m_bSaveAndValidate)
        value = slider->value();
    else
        slider->setValue(value);
}
