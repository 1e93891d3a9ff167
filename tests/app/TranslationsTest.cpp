#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "app/Translations.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {
const QStringList kShipped{"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"};
}

TEST(Translations, TheFirstOfTheDesktopsLanguagesThatIsShippedIsChosen)
{
    struct Case {
        QStringList desktop;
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
    for (const QString& language : kShipped)
        EXPECT_TRUE(CTranslations::Install(language)) << language.toStdString();
    EXPECT_FALSE(CTranslations::Install("xx"));
    EXPECT_EQ(LoadString(IDS_EXIT_PROGRAM), "Exit program?"); // a failed install leaves English
    EXPECT_TRUE(CTranslations::Install(QString()));
    EXPECT_EQ(LoadString(IDS_EXIT_PROGRAM), "Exit program?");
}
