#pragma once

class QObject;

namespace ostrel::QtTranslation {

/// Translates Qt's own texts, such as those of the file dialog, into the interface's language, now and after every
/// switch for as long as `owner` lives. A language that Qt has no translation for keeps Qt's English.
void FollowLanguage(const QObject& owner);

} // namespace ostrel::QtTranslation
