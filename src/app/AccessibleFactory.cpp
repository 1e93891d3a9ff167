/*
 * Gives Qt accessible interfaces for three custom controls: once the installer has run, Qt passes
 * class names and objects to the factory, which answers with a wrapper or null.
 */
#include "app/AccessibleFactory.h"

#include <QAccessible>

#include "app/AccessibleHyperLink.h"
#include "app/AccessibleSwatch.h"
#include "app/AccessibleTabCtrl.h"
#include "app/ColorSwatch.h"
#include "app/HyperLink.h"
#include "app/SettingsTabCtrl.h"

namespace {

// Qt asks with the most derived class name first, so ours are found before their bases'.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CSettingsTabCtrl"))
        if (auto* tabs = qobject_cast<CSettingsTabCtrl*>(object))
            return new CAccessibleTabCtrl(tabs);
    if (className == QLatin1String("CColorSwatch"))
        if (auto* swatch = qobject_cast<CColorSwatch*>(object))
            return new CAccessibleSwatch(swatch);
    if (className == QLatin1String("CHyperLink"))
        if (auto* link = qobject_cast<CHyperLink*>(object))
            return new CAccessibleHyperLink(link);
    // Null leaves the object to the other factories and to Qt's own interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    // The static's initializer runs once, so repeated calls from several dialogs don't register
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
