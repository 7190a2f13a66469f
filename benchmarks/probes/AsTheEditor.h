#pragma once

#include "app/EditorScene.h"

#include <QApplication>

#include <optional>

/// Takes the editor's options from the command line and applies them with its theme, as the editor does at start-up,
/// so that a probe measures the editor's own start. None if they cannot be applied.
inline std::optional<ostrel::editor::Options> ApplyEditorOptions(QApplication& application)
{
    const ostrel::editor::Options options = ostrel::editor::Options::Parse(QApplication::arguments()).GetValue();
    if (options.Apply().HasError())
        return std::nullopt;
    ostrel::Theme::Apply(application);
    return options;
}
