/*
 * Checks how a desktop's language list is matched to a shipped translation, that the expected
 * languages install, and that menus, Settings, a message box and the game log then speak each of
 * them. The expected program texts are read at run time from the .ts files and looked up by the
 * name of their string id, while Qt's own Yes and No are written out in a table. The installed
 * language is shared by the whole process, so a test that changes it has to go back to English,
 * which is Install with an empty name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include "PlayFixture.h"
#include "app/SettingsDialog.h"
#include "app/Translations.h"
#include "platform/Prompt.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {
// Kept in sorted order, because the list found in the folder is sorted before it is compared with
// this one. A new language also needs a row in the table of Yes and No words below, which is not
// built from this list.
const QStringList kShipped{"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"};
}

TEST(Translations, TheFirstOfTheDesktopsLanguagesThatIsShippedIsChosen)
{
    struct Case {
        QStringList desktop;
        // An empty string stands for the built-in English.
        QString want;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "de"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR"}, "pt_BR"},
        {{"pt-PT"}, ""}, // only the Brazilian variant is shipped
        {{"ru-RU", "en-US"}, "ru"},
        {{"sv-SE", "nl-NL"}, "nl"}, // a language not shipped gives way to the next
        {{"en-GB", "de-DE"}, ""},   // English first wins over a shipped language after it
        {{"en"}, ""},
        {{"C"}, ""},
        {{"ja-JP"}, ""},
        {{}, ""},
        {{"PL-pl"}, "pl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTranslations::ChooseLanguage(c.desktop, kShipped), c.want) << c.desktop.join(',').toStdString();
}

TEST(Translations, TheBuildShipsEveryLanguageAndInstallsThem)
{
    QStringList shipped = CTranslations::Shipped(CTranslations::Folder());
    shipped.sort();
    EXPECT_EQ(shipped, kShipped) << CTranslations::Folder().toStdString();
    // The loop ends with Russian installed, so the English text expected after the failed "xx"
    // also shows that a failed install drops the language before it.
    for (const QString& language : kShipped)
        EXPECT_TRUE(CTranslations::Install(language)) << language.toStdString();
    EXPECT_FALSE(CTranslations::Install("xx"));
    EXPECT_EQ(LoadString(IDS_EXIT_PROGRAM), "Exit program?"); // a failed install leaves English
    // The empty name counts as a success, and leaves English for whichever test runs next.
    EXPECT_TRUE(CTranslations::Install(QString()));
    EXPECT_EQ(LoadString(IDS_EXIT_PROGRAM), "Exit program?");
}

namespace {

// A translation file as the translators wrote it: each text's translation by its id's name.
std::map<QString, QString> ReadTranslations(const QString& language)
{
    std::map<QString, QString> texts;
    QFile file(QStringLiteral(TESSARO_TS_DIR "/tessaro_%1.ts").arg(language));
    // An unreadable file gives an empty map, which the caller reports as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString id, translation;
    // Also ends at the first XML error, with the messages read up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"message") {
            // Without clearing, a message that has no comment element would overwrite the
            // translation of the message before it.
            id.clear();
            translation.clear();
        } else if (xml.isStartElement() && xml.name() == u"comment") {
            id = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message" && !id.isEmpty()) {
            // Stored at the closing tag, so the comment and the translation may come in either
            // order. An empty translation is stored too, and is reported when a test asks for it.
            texts[id] = translation;
        }
    }
    return texts;
}

// A line made from a translated format: its words as written, anything where a directive is.
QRegularExpression LineOf(const QString& format)
{
    // Matches Qt's numbered places such as %1 and printf directives such as %s.
    static const QRegularExpression directive(QStringLiteral("%(?:\\d|[-+ #0]*\\d*(?:\\.\\d+)?[a-zA-Z])"));
    QString pattern;
    qsizetype pos = 0;
    // For "%1 plays %2" the first round adds ".+" and moves pos to 2, the second adds the escaped
    // " plays " and another ".+" and moves pos to 11, which leaves an empty tail.
    for (auto it = directive.globalMatch(format); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(format.mid(pos, m.capturedStart() - pos)) + QStringLiteral(".+");
        pos = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(format.mid(pos));
    // Anchored at both ends, so a line with extra words before or after does not match. Each ".+"
    // needs at least one character, so a value left out fails as well.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Turns "&Ja" into "Ja", so the test does not depend on which letter gets the shortcut.
QString NoMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The destructor restores English even when a failed ASSERT leaves the test early.
struct LanguagesTest : PlayFixture {
    ~LanguagesTest() override { CTranslations::Install(QString()); }
};

} // namespace

TEST_F(LanguagesTest, MenusSettingsMessageBoxAndLogSpeakEachLanguage)
{
    struct Case {
        QString language;
        // Qt's own buttons, from Qt's translations.
        QString yes, no;
    };
    const Case cases[] = {
        {"de", "Ja", "Nein"}, {"fr", "Oui", "Non"},    {"es", "Sí", "No"},  {"it", "Sì", "No"},
        {"pl", "Tak", "Nie"}, {"pt_BR", "Sim", "Não"}, {"nl", "Ja", "Nee"}, {"ru", "Да", "Нет"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const std::map<QString, QString> ts = ReadTranslations(c.language);
        // Fatal, as every lookup below would fail without the texts.
        ASSERT_FALSE(ts.empty());
        // Looks up the expected text. It uses EXPECT because ASSERT cannot be used in a function
        // that returns a value; a missing id is reported and gives an empty string.
        auto tr = [&ts](const char* id) {
            const auto it = ts.find(QString::fromLatin1(id));
            EXPECT_NE(it, ts.end()) << id;
            EXPECT_FALSE(it == ts.end() || it->second.isEmpty()) << id << " is not translated";
            return it == ts.end() ? QString() : it->second;
        };
        ASSERT_TRUE(CTranslations::Install(c.language));
        // Built after the install, so the window's texts are made in the new language.
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        Open(KIND_HUMAN);

        // The menus.
        const QList<QAction*> bar = dlg->MenuBar()->actions();
        ASSERT_EQ(bar.size(), 4);
        EXPECT_EQ(bar[0]->text(), tr("IDS_MENU_GAME"));
        EXPECT_EQ(bar[1]->text(), tr("IDS_MENU_SETTINGS"));
        EXPECT_EQ(bar[2]->text(), tr("IDS_MENU_UNDO_MOVE"));
        EXPECT_EQ(bar[3]->text(), tr("IDS_MENU_ABOUT"));
        const QList<QAction*> game = dlg->GameMenu()->actions();
        ASSERT_GE(game.size(), 2);
        EXPECT_EQ(game[0]->text(), tr("IDS_MENU_NEW_GAME"));
        EXPECT_EQ(game[1]->text(), tr("IDS_MENU_PLAY_LAYOUT"));

        // The Settings dialog: its title, tabs and a few of its labels.
        {
            // OnInitDialog is called directly instead of running the dialog modally, so the texts
            // can be read from its widgets without an event loop. The pointers are set before that
            // call.
            CSettingsDialog settings(dlg.get());
            settings.m_pPlayersSettings = &dlg->PlayersSettings();
            settings.m_pNetworkSettings = &dlg->NetworkSettings();
            settings.m_pBoardWnd = dlg->BoardWnd();
            settings.OnInitDialog();
            EXPECT_EQ(settings.windowTitle(), tr("IDS_SETTINGS_TITLE"));
            const char* const tabs[] = {"IDS_PAGE_PLAYERS", "IDS_PAGE_NETWORK", "IDS_PAGE_APPEARANCE",
                                        "IDS_PAGE_COLORS"};
            ASSERT_EQ(settings.m_tab.count(), 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(settings.m_tab.tabText(i), tr(tabs[i]));
            // findChildren also goes into nested widgets, so labels inside group boxes are found.
            // The ids checked belong to the first two pages.
            QStringList labels;
            for (const QWidget* page : {settings.m_tab.Page(0), settings.m_tab.Page(1)}) {
                for (const QLabel* l : page->findChildren<QLabel*>())
                    labels << l->text();
                for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
                    labels << b->text();
            }
            for (const char* id : {"IDS_PLAYERS_BLACK_LABEL", "IDS_PLAYERS_LEVEL_LABEL", "IDS_PLAYERS_INVERSE",
                                   "IDS_NETWORK_PORT_LABEL", "IDS_NETWORK_SERVER", "IDS_NETWORK_CLIENT"})
                EXPECT_TRUE(labels.contains(tr(id))) << id << ": " << labels.join(" | ").toStdString();
        }

        // A message box as the program asks, its text ours and its buttons Qt's.
        QStringList buttons;
        QString text;
        // Registered first, because the MessageBox call below returns only once the box is closed.
        // The handler copies out what is checked later and then closes the box.
        OnNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            for (const QAbstractButton* b : box->buttons())
                buttons << NoMnemonic(b->text());
            box->reject();
        });
        CMessageBoxPrompt().MessageBox(dlg.get(), LoadString(IDS_EXIT_PROGRAM), QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::Question);
        EXPECT_EQ(text, tr("IDS_EXIT_PROGRAM"));
        EXPECT_TRUE(buttons.contains(c.yes)) << buttons.join(" | ").toStdString();
        EXPECT_TRUE(buttons.contains(c.no)) << buttons.join(" | ").toStdString();

        // A game's log: started, a move, interrupted.
        QStringList lines;
        // Both steps hang on callbacks, since the command that starts the game does not return
        // until it is over.
        When(HumanWaits(0), [&] { // Black
            const QString square = FirstMarked();
            // Makes one-based coordinates from the square's name: "D3" gives 'D' - 'A' + 1 = 4 and
            // '3' - '0' = 3.
            const CCoordinates at(square[0].unicode() - 'A' + 1, square[1].unicode() - '0');
            QTest::mouseClick(Board(), Qt::LeftButton, {},
                              Board()->SquareRect(Board()->BoardRect(), at.x, at.y).center());
            // Registered only after the click, so the game is stopped after Black's move and not
            // before it.
            When(HumanWaits(1), [&] { dlg->StopPlaying(); });
        });
        dlg->OnCommand(ID_NEW_GAME); // the game runs in here
        lines = Lines();
        // Fatal, because first() and last() need a list that is not empty.
        ASSERT_GE(lines.size(), 3) << lines.join(" | ").toStdString();
        // Newest first: started, whose turn it is, the move, ..., interrupted.
        EXPECT_EQ(lines.first(), tr("IDS_INTERRUPTED"));
        EXPECT_EQ(lines.last(), tr("IDS_GAME_STARTED"));
        // These two texts are formats with values filled in, so they are matched as patterns
        // against any line of the log.
        for (const char* id : {"IDS_MOVE_LINE", "IDS_THINKING"}) {
            const QRegularExpression line = LineOf(tr(id));
            EXPECT_TRUE(
                std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return line.match(l).hasMatch(); }))
                << id << " in " << lines.join(" | ").toStdString();
        }
        // The window goes before the next language is installed, so none lives through a change of
        // language.
        dlg.reset();
    }
}
