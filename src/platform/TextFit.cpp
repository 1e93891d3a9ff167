#include "platform/TextFit.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

namespace {

// The widest line of text as drawn, a mnemonic's ampersand left out.
int TextWidth(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.size(Qt::TextShowMnemonic, line).width());
    return widest;
}

// A button's text, plus what its style puts around the room it gives the text.
int ButtonWidth(const QAbstractButton* button, QStyle::SubElement contents)
{
    if (button->text().isEmpty())
        return 0;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const int room = button->style()->subElementRect(contents, &opt, button).width();
    return TextWidth(opt.fontMetrics, opt.text) + (button->width() - room);
}

} // namespace

int CTextFit::NeededWidth(const QWidget* control)
{
    const QFontMetrics fm(control->font());
    QStyle* const style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
        return TextWidth(fm, label->text()) + frame;
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return ButtonWidth(check, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        return ButtonWidth(radio, QStyle::SE_RadioButtonContents);
    if (const auto* push = qobject_cast<const QPushButton*>(control))
        return ButtonWidth(push, QStyle::SE_PushButtonContents);
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return 0;
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = group->alignment();
        // The style sizes the title's rectangle to its text; the box holds it with the same
        // margin on the right as on the left.
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        return title.right() + 1 + title.left();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
        if (widest == 0)
            return 0;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        return widest + (combo->width() - field.width());
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
        // Every tab beside the others, without scroll arrows.
        int strip = 0;
        for (int i = 0; i < tabs->count(); ++i)
            strip += tabs->tabRect(i).width();
        return strip;
    }
    return 0;
}

int CTextFit::FittingBaseX(const CDialogUnits& du, std::span<const Item> items)
{
    int base = du.BaseX();
    // Bounded: no text asks for more than a few times the width it was laid out for.
    for (const int limit = std::max(1, du.BaseX()) * 16; base < limit; ++base) {
        const CDialogUnits wide = du.WithBaseX(base);
        if (std::all_of(items.begin(), items.end(),
                        [&wide](const Item& item) { return wide.X(item.cx) >= NeededWidth(item.control); }))
            break;
    }
    return base;
}
