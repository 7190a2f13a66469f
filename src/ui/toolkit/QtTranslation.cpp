/*
 * Keeps one Qt translator installed to match the interface's language. `FollowLanguage` applies
 * the present language at once and again at each switch.
 */
#include "ui/toolkit/QtTranslation.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ostrel::QtTranslation {
namespace {

void Apply()
{
    // One translator at a time, so that a language left behind speaks no more.
    static QPointer<QTranslator> installed;
    // The old translator goes before the check for English, so that switching to English also
    // silences it. The application owns the translator, and the guarded pointer turns null if it
    // is deleted there.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QLocale& culture = Locale::CurrentLanguage().culture;
    if (culture.language() == QLocale::English)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(culture, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Log::Warning("Qt has no translation for {0}, so its own texts stay in English.", culture.name());
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // Stored after a successful load, so a failed one leaves nothing to remove next time.
    installed = translator;
}

} // namespace

void FollowLanguage(const QObject& owner)
{
    Apply();
    Locale::OnLanguageSwitched(owner, Apply);
}

} // namespace ostrel::QtTranslation
