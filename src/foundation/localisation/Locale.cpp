/*
 * Turns English texts into the user's language and writes numbers, money and percentages. One
 * shared Choice pairs the language with its localizers; it is made at first use on the main thread
 * and replaced as a whole under a mutex. TextWithArgs sends a text through the localizers, then
 * fills in the symbols, then the numbered arguments. A switch stores the preference, makes a new
 * Choice from it and only then calls the listeners.
 */
#include "foundation/localisation/Locale.h"

#include "foundation/localisation/LanguageNotifier.h"
#include "foundation/services/FoundationServices.h"
#include "platform/system/Application.h"

#include <mutex>

namespace ostrel::Locale {
namespace {

/// What a set-up leaves behind. It is replaced as a whole, so a worker goes on with the one it has taken.
struct Choice
{
    const Language* language;
    Localizers localizers;
    /// The default language stands in until the device names one.
    bool isProvisional = false;
};

std::mutex choiceMutex;
std::shared_ptr<const Choice> choice;

// Null until the first set-up. The lock covers only the copying of the pointer; the Choice behind
// it is const and is read without a lock.
std::shared_ptr<const Choice> LoadChoice()
{
    const std::scoped_lock lock(choiceMutex);
    return choice;
}

void StoreChoice(Choice next)
{
    const std::scoped_lock lock(choiceMutex);
    choice = std::make_shared<Choice>(std::move(next));
}

/// The set-up reads the settings, which belong to the main thread: a worker that comes before it speaks English.
std::shared_ptr<const Choice> CurrentChoice()
{
    if (auto made = LoadChoice())
        return made;
    if (!Application::IsMainThread())
        return std::make_shared<Choice>(Choice{&EN});
    // Until StoreChoice has run, nothing that the set-up calls may ask for the current language or
    // a text, or it would start the set-up again without end.
    SetupLocalizers();
    return LoadChoice();
}

FoundationServices& Services()
{
    return FoundationServices::sharedInstance();
}

LanguageNotifier& Notifier()
{
    static LanguageNotifier notifier;
    return notifier;
}

Choice ChooseLanguage()
{
    const QString preferred = Services().GetUserPreferredLanguage().value_or(QString());
    Log::Verbose("Game settings suggest to use: '{0}'", preferred);
    if (const Language* language = FindLanguageByIdent(preferred))
        return {language};

    if (const Language* device = Services().GetPreferedDeviceLanguage().value_or(nullptr)) {
        Log::Info("Game language hasn't been set, or was unknown. Determined it to be: '{0}'.", device->ident);
        Services().SaveUserPreferredlanguage(device->ident);
        return {device};
    }

    Log::Info("Unable to determine system language. Will try again later. Using '{0}' until then.",
              DefaultLanguage().apple);
    // The default is not saved, since a stored preference would end the retries in
    // RetryDeviceLanguage.
    return {.language = &DefaultLanguage(), .isProvisional = true};
}

// Does nothing before the first set-up, on a worker, or once a preference is stored.
void RetryDeviceLanguage()
{
    const auto made = LoadChoice();
    if (!made || !made->isProvisional || !Application::IsMainThread() || Services().GetUserPreferredLanguage())
        return;
    if (const Language* device = Services().GetPreferedDeviceLanguage().value_or(nullptr)) {
        Log::Info("Device language detected. Switching to '{0}'.", device->apple);
        SwitchLanguage(*device);
    }
}

} // namespace

const Language& DefaultLanguage()
{
    return *Services().GetAvailableLanguages().front();
}

const Language& CurrentLanguage()
{
    return *CurrentChoice()->language;
}

int GetLanguageIndex(const Language& language)
{
    const Languages offered = Services().GetAvailableLanguages();
    // Compares addresses, not contents. The fallback 0 is the place of DefaultLanguage.
    if (const auto found = std::ranges::find(offered, &language); found != offered.end())
        return int(found - offered.begin());
    Log::Warning("The language '{0}' is not among the available ones.", language.ident);
    return 0;
}

const Language* FindLanguageByIdent(const QString& ident)
{
    const Languages offered = Services().GetAvailableLanguages();
    const auto found = std::ranges::find(offered, ident, &Language::ident);
    return found != offered.end() ? *found : nullptr;
}

void SetupLocalizers()
{
    Choice next = ChooseLanguage();
    // Setting Qt's default is not safe while workers run, so it happens once.
    if (QLocale() != EN.culture)
        QLocale::setDefault(EN.culture);
    next.localizers = Services().GetLocalizers(*next.language);
    StoreChoice(std::move(next));
    ResetStandardSymbols();
}

void SwitchLanguage(const Language& language)
{
    // The set-up reads the preference back, so it is saved first. Listeners come last and already
    // get texts in the new language.
    Services().SaveUserPreferredlanguage(language.ident);
    SetupLocalizers();
    emit Notifier().Switched();
}

void OnLanguageSwitched(const QObject& receiver, std::function<void()> callback)
{
    QObject::connect(&Notifier(), &LanguageNotifier::Switched, &receiver, std::move(callback));
}

Localizers Chain()
{
    return CurrentChoice()->localizers;
}

void SetChain(Localizers chain)
{
    // Changes a copy, so that texts under way keep the old chain. The language stays the same.
    Choice next = *CurrentChoice();
    next.localizers = std::move(chain);
    StoreChoice(std::move(next));
}

QString TextWithArgs(const std::optional<QString>& englishFormat, FormatArgs args)
{
    if (!englishFormat)
        return "(null)";

    // Comes before CurrentChoice, so a device language that is found now already serves this text.
    RetryDeviceLanguage();
    const auto current = CurrentChoice();
    QString text = *englishFormat;
    for (const auto& localizer : current->localizers)
        text = localizer->Localize(text).value_or(text);
    // Symbols are filled in before the arguments, so braces inside an argument's value are not
    // taken for a symbol.
    return TryFormat(FormatString(text), args).value_or(*englishFormat);
}

QString Number(float num, int decimals, Sign sign)
{
    const QString plus = sign == Sign::PlusToo && num > 0 ? "+" : "";
    // Doubled braces stand for single ones: 2 decimals give the inner format "{0:N2}", and 1234.5
    // becomes "1,234.50".
    return plus + Format(Format("{{0:N{0}}}", std::clamp(decimals, 0, 99)), num);
}

QString Number(qint64 num, Sign sign)
{
    // The first part of "+0;-#" takes zero as well: 1234 gives "+1234", 0 gives "+0" and -5 gives
    // "-5".
    return Format(sign == Sign::PlusToo ? "{0:+0;-#}" : "{0:N0}", num);
}

QString Money(float num, int decimals)
{
    return Format(CurrentLanguage().currencyFormat, Number(num, decimals));
}

QString Money(int num)
{
    // With one argument only the qint64 overload fits, so 1234 gives "$1,234" in English and
    // "1,234$" in German.
    return Format(CurrentLanguage().currencyFormat, Number(num));
}

QString Percent(float num, int decimals, Sign sign)
{
    const QString plus = sign == Sign::PlusToo && num >= 0 ? "+" : "";
    return plus + Format(Format("{{0:P{0}}}", std::clamp(decimals, 0, 10)), num);
}

QString DoubleQuoteStart()
{
    return CurrentLanguage().doubleQuoteStart;
}

QString DoubleQuoteEnd()
{
    return CurrentLanguage().doubleQuoteEnd;
}

QString SingleQuoteStart()
{
    return CurrentLanguage().singleQuoteStart;
}

QString SingleQuoteEnd()
{
    return CurrentLanguage().singleQuoteEnd;
}

} // namespace ostrel::Locale
