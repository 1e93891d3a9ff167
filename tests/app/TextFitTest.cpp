// Every text of the dialogs and menus shows whole, in every language the program ships and in a
// pseudo-translation longer than any of them, at the default font and at one and a half times
// its size; mnemonics stay unique within their menu or dialog.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTranslator>

#include "AppTestSupport.h"
#include "app/AboutDialog.h"
#include "app/ExitLayoutDialog.h"
#include "app/GLWaitDialog.h"
#include "app/GraphicModeDialog.h"
#include "app/MainDialog.h"
#include "app/SettingsDialog.h"
#include "app/Translations.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// The pseudo-translation's language, built by the test's own build step.
const QString kPseudo = QStringLiteral("pseudo");
const QStringList kLanguages{"", "de", "fr", "es", "it", "pl", "pt_BR", "nl", "ru", kPseudo};

// The text as drawn: "&&" is an ampersand, "&x" underlines x.
QString Shown(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The mnemonic's letter, lower case; null when the text has none.
QChar Mnemonic(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

int Widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : Shown(text).split(u'\n'))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// One text that must fit: what it is, how wide it is drawn, and the room it has.
struct Fit {
    QString what;
    int text = 0;
    int room = 0;
};

// The room the style gives a control's text, and the texts that go there.
std::vector<Fit> TextsOf(QWidget* w)
{
    std::vector<Fit> out;
    const QFontMetrics fm(w->font());
    QStyle* const s = w->style();
    const QString name = QString::fromLatin1(w->metaObject()->className());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->text().isEmpty() && label->pixmap().isNull()) {
            const QString text = label->text();
            const int lines = int(Shown(text).split(u'\n').size());
            const QRect room =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            out.push_back({name + " \"" + text + "\"", Widest(fm, text), room.width()});
            // The score strip fits its font to the gap under the board instead, down to a size
            // still read (below it the gap is too low at a larger font, in English as well).
            if (!w->inherits("CScoreStrip"))
                out.push_back({name + " \"" + text + "\" (height)", lines * fm.height(), room.height()});
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = check->text();
        out.push_back({name + " \"" + opt.text + "\"", Widest(fm, opt.text),
                       s->subElementRect(QStyle::SE_CheckBoxContents, &opt, check).width()});
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        out.push_back({name + " \"" + opt.text + "\"", Widest(fm, opt.text),
                       s->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio).width()});
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        out.push_back({name + " \"" + opt.text + "\"", Widest(fm, opt.text),
                       s->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width()});
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = group->alignment();
        const QRect label = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        // The style sizes the title's rectangle to the text in the font it draws it in (bold,
        // in some styles); the rectangle must lie within the box.
        out.push_back({name + " \"" + opt.text + "\"", label.right() + 1, group->width()});
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect field = s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            out.push_back({name + " item \"" + combo->itemText(i) + "\"", fm.horizontalAdvance(combo->itemText(i)),
                           field.width()});
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            QStyleOptionTab opt;
            opt.initFrom(tabs);
            opt.rect = tabs->tabRect(i);
            opt.text = tabs->tabText(i);
            opt.shape = tabs->shape();
            const QRect room = s->subElementRect(QStyle::SE_TabBarTabText, &opt, tabs);
            out.push_back({name + " tab \"" + opt.text + "\"", Widest(fm, opt.text), room.width()});
            // The whole strip without scroll arrows: the last tab ends inside the bar.
            out.push_back(
                {name + " tab \"" + opt.text + "\" (in the bar)", tabs->tabRect(i).right() + 1, tabs->width()});
        }
    }
    return out;
}

// The texts whose mnemonics share one window: its buttons, boxes, labels and tabs.
QStringList MnemonicTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            texts << l->text();
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    return texts;
}

QStringList MnemonicTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions)
        if (a->isVisible() && !a->isSeparator())
            texts << a->text();
    return texts;
}

// The controls of a window, in a fixed order, with their places in the window: its own children
// and those of the page shown, not the parts that Qt's widgets are made of.
std::vector<std::pair<QWidget*, QRect>> Controls(QWidget* root)
{
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QWidget* const parent = w->parentWidget();
        if (w->isWindow() || !parent ||
            (parent != root && !(parent->inherits("CChildDialog") && parent->isVisibleTo(root))) ||
            w->inherits("CChildDialog"))
            continue;
        out.emplace_back(w, QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
    }
    return out;
}

struct TextFitTest : ::testing::Test {
    TextFitTest()
    {
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        baseFont = QApplication::font();
    }
    ~TextFitTest() override
    {
        Install(QString());
        QApplication::setFont(baseFont);
        Profile::RemoveAll();
    }

    void Install(const QString& language)
    {
        if (pseudo) {
            QCoreApplication::removeTranslator(pseudo.get());
            pseudo.reset();
        }
        if (language != kPseudo) {
            ASSERT_TRUE(CTranslations::Install(language)) << language.toStdString();
            return;
        }
        ASSERT_TRUE(CTranslations::Install(QString()));
        pseudo = std::make_unique<QTranslator>();
        ASSERT_TRUE(pseudo->load(QStringLiteral(TESSARO_PSEUDO_QM)));
        QCoreApplication::installTranslator(pseudo.get());
    }

    // Each text of the window fits, the mnemonics are unique, and no two controls overlap
    // (or leave the window) that did not in English.
    void CheckWindow(const std::string& where, QWidget* root)
    {
        SCOPED_TRACE(where);
        int checked = 0;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            for (const Fit& f : TextsOf(w)) {
                EXPECT_LE(f.text, f.room) << f.what.toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << "no texts found";
        CheckMnemonics(where, MnemonicTexts(root));

        const auto controls = Controls(root);
        std::set<std::pair<int, int>> overlaps;
        std::set<int> outside;
        for (int i = 0; i < int(controls.size()); ++i) {
            if (!root->rect().contains(controls[i].second))
                outside.insert(i);
            for (int j = i + 1; j < int(controls.size()); ++j)
                if (controls[i].second.intersects(controls[j].second))
                    overlaps.insert({i, j});
        }
        const std::string key = where.substr(0, where.find(" in "));
        auto english = englishLayout.find(key);
        if (language.isEmpty() || english == englishLayout.end()) {
            englishLayout[key] = {overlaps, outside, int(controls.size())};
            return;
        }
        ASSERT_EQ(int(controls.size()), english->second.count);
        for (const auto& [i, j] : overlaps)
            EXPECT_TRUE(english->second.overlaps.count({i, j}))
                << controls[i].first->metaObject()->className() << " at " << Describe(controls[i].second) << " and "
                << controls[j].first->metaObject()->className() << " at " << Describe(controls[j].second) << " overlap";
        for (int i : outside)
            EXPECT_TRUE(english->second.outside.count(i))
                << controls[i].first->metaObject()->className() << " at " << Describe(controls[i].second)
                << " leaves the window of " << Describe(root->rect());
    }

    static std::string Describe(const QRect& r)
    {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    // Unique within the window, and wherever the English text has one.
    void CheckMnemonics(const std::string& where, const QStringList& texts)
    {
        const std::string key = where.substr(0, where.find(" in "));
        auto english = englishMnemonics.find(key);
        if (language.isEmpty() || english == englishMnemonics.end()) {
            englishMnemonics[key] = texts;
        } else if (english->second.size() == texts.size()) {
            for (int i = 0; i < texts.size(); ++i)
                EXPECT_EQ(Mnemonic(texts[i]).isNull(), Mnemonic(english->second[i]).isNull())
                    << where << ": \"" << texts[i].toStdString() << "\" for \"" << english->second[i].toStdString()
                    << "\"";
        } else {
            ADD_FAILURE() << where << ": " << texts.size() << " texts, in English " << english->second.size();
        }
        std::map<QChar, QString> seen;
        for (const QString& text : texts) {
            const QChar m = Mnemonic(text);
            if (m.isNull())
                continue;
            const auto [it, fresh] = seen.emplace(m, text);
            EXPECT_TRUE(fresh) << where << ": \"" << text.toStdString() << "\" and \"" << it->second.toStdString()
                               << "\" share the mnemonic " << QString(m).toStdString();
        }
    }

    // Every item of a drop-down shows whole in its place, and its mnemonics are unique.
    void CheckMenu(const std::string& where, QMenu* menu)
    {
        SCOPED_TRACE(where);
        menu->ensurePolished();
        menu->adjustSize();
        const QFontMetrics fm(menu->font());
        int items = 0;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect r = menu->actionGeometry(a);
            const QString shortcut = a->shortcut().toString(QKeySequence::NativeText);
            const int text = fm.horizontalAdvance(Shown(a->text())) +
                             (shortcut.isEmpty() ? 0 : fm.horizontalAdvance(shortcut) + fm.averageCharWidth());
            EXPECT_LE(text, r.width()) << a->text().toStdString();
            EXPECT_TRUE(menu->rect().contains(r)) << a->text().toStdString();
            ++items;
            if (a->menu()) {
                // Known by its place, the same in every language.
                const std::size_t in = where.find(" in ");
                CheckMenu(where.substr(0, in) + " > item " + std::to_string(items) + where.substr(in), a->menu());
            }
        }
        EXPECT_GT(items, 0);
        CheckMnemonics(where, MnemonicTexts(menu->actions()));
    }

    // The bar's items all show, whole, on as many lines as they need inside the window, and
    // the board lies below the last of them.
    void CheckMenuBar(const std::string& where, CMainDialog& main)
    {
        SCOPED_TRACE(where);
        QMenuBar* bar = main.MenuBar();
        ASSERT_NE(bar, nullptr);
        const QFontMetrics fm(bar->font());
        EXPECT_TRUE(main.rect().contains(bar->geometry()));
        int bottom = 0;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible())
                continue;
            const QRect r = bar->actionGeometry(a);
            EXPECT_FALSE(r.isEmpty()) << a->text().toStdString() << " is not on the bar";
            EXPECT_LE(fm.horizontalAdvance(Shown(a->text())), r.width()) << a->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(r))
                << a->text().toStdString() << " at " << Describe(r) << " outside the bar " << Describe(bar->rect());
            bottom = std::max(bottom, r.bottom() + 1);
        }
        EXPECT_LE(bar->y() + bottom, main.BoardWnd()->y()) << "the board lies under the bar";
        EXPECT_TRUE(main.rect().contains(main.BoardWnd()->geometry())) << "the board is whole in the window";
        CheckMnemonics(where, MnemonicTexts(bar->actions()));
    }

    void CheckAll(const std::string& in)
    {
        CScriptedPrompt prompt;
        auto main = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        ASSERT_TRUE(main->Create());
        main->OnInitDialog();
        main->show();
        QApplication::processEvents();

        CheckMenuBar("the menu bar" + in, *main);
        CheckMenu("Game" + in, main->GameMenu());
        // The window's own texts: the score strip.
        CheckWindow("the main window" + in, main.get());
        main->EnterEditing();
        QApplication::processEvents();
        CheckMenuBar("the menu bar while editing" + in, *main);
        CheckMenu("Project" + in, main->ProjectMenu());

        // The system menu's entry keeps a mnemonic where English has one.
        EXPECT_FALSE(Mnemonic(LoadString(IDS_ABOUTBOX)).isNull()) << LoadString(IDS_ABOUTBOX).toStdString();

        {
            // A network player, so that the Network page can be chosen too.
            main->PlayersSettings().m_nWhiteKind = KIND_NETWORK;
            CSettingsDialog settings(main.get());
            settings.m_pPlayersSettings = &main->PlayersSettings();
            settings.m_pNetworkSettings = &main->NetworkSettings();
            settings.m_pBoardWnd = main->BoardWnd();
            settings.OnInitDialog();
            // The pages as the user sees them: each shown in its turn.
            for (int tab = 0; tab < 4; ++tab) {
                ASSERT_TRUE(settings.m_tab.SelectTab(tab));
                CheckWindow("the Settings dialog, page " + std::to_string(tab) + in, &settings);
            }
        }
        {
            CExitLayoutDialog exit(main.get());
            CheckWindow("the Exit Layout dialog" + in, &exit);
        }
        {
            CAboutDialog about(main.get());
            CheckWindow("the About box" + in, &about);
        }
        {
            CGraphicModeDialog mode(main.get());
            // Laid out by Qt's layouts, which place the controls once the window shows.
            mode.show();
            QApplication::processEvents();
            CheckWindow("the graphic-mode question" + in, &mode);
        }
        {
            CGLWaitDialog wait(QIcon(), main.get());
            wait.show();
            QApplication::processEvents();
            CheckWindow("the GL wait box" + in, &wait);
        }
        // A message box of ours, with Qt's own buttons, as the program asks.
        bool seen = false;
        OnNextModal([&](QWidget* w) {
            ASSERT_NE(w, nullptr);
            seen = true;
            CheckWindow("a message box" + in, w);
            static_cast<QDialog*>(w)->reject();
        });
        CMessageBoxPrompt().MessageBox(main.get(), LoadString(IDS_EXIT_PROGRAM), QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::Question);
        EXPECT_TRUE(seen);
    }

    struct Layout {
        std::set<std::pair<int, int>> overlaps;
        std::set<int> outside;
        int count = 0;
    };
    std::map<std::string, Layout> englishLayout;
    std::map<std::string, QStringList> englishMnemonics;
    QString language;
    QFont baseFont;
    std::unique_ptr<QTranslator> pseudo;
};

TEST_F(TextFitTest, EveryTextShowsWholeInEveryLanguageAtTheDefaultAndALargerFont)
{
    for (const double scale : {1.0, 1.5}) {
        QFont font = baseFont;
        font.setPointSizeF(baseFont.pointSizeF() * scale);
        QApplication::setFont(font);
        englishLayout.clear();
        englishMnemonics.clear();
        for (const QString& lang : kLanguages) {
            language = lang;
            Install(lang);
            const std::string in = " in " + (lang.isEmpty() ? std::string("English") : lang.toStdString()) + " at " +
                                   std::to_string(scale) + "x";
            CheckAll(in);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
