#pragma once

#include <QObject>

namespace ostrel {

/// The sender behind `Locale::OnLanguageSwitched`.
class LanguageNotifier : public QObject
{
    Q_OBJECT

signals:
    void Switched();
};

} // namespace ostrel
