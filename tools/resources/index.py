"""Writes "R.h": a class for each folder of the tree and a constant for each resource."""

import re
import textwrap
from dataclasses import dataclass, field

RESERVED = {"auto", "class", "default", "delete", "export", "new", "private", "public", "register", "return", "switch"}

HEADER = """\
// Generated from assets/ by tools/resources.
#pragma once

#include <QString>

#include <array>

namespace ostrel {{

/// The load path of every built-in resource. A name that C++ reserves ends in an underscore.
{}

}} // namespace ostrel
"""


@dataclass
class Folder:
    path: str = ""
    resources: list = field(default_factory=list)
    children: dict = field(default_factory=dict)

    def descend(self, path):
        folder = self
        for name in filter(None, path.split("/")):
            folder = folder.children.setdefault(name, Folder(f"{folder.path}/{name}".lstrip("/")))
        return folder


def identifier(path, prefix=""):
    name = prefix + re.sub(r"\W", "_", path.rpartition("/")[2], flags=re.ASCII)
    return name + "_" if name in RESERVED else name


def constants(paths, array, prefix=""):
    names = [identifier(path, prefix) for path in paths]
    yield from (f'static constexpr QLatin1String {name}{{"{path}"}};' for name, path in zip(names, paths))
    declaration = f"static constexpr std::array<QLatin1String, {len(names)}> {array}{{{', '.join(names)}}};"
    yield textwrap.fill(declaration, 110, subsequent_indent="    ")


def declare(name, folder):
    children = sorted(folder.children.values(), key=lambda child: child.path.lower())
    listed = [child.path for child in children if not child.path.startswith("_")]
    members = [
        *constants(folder.resources, "array_representation"),
        *constants(listed, "folder_array_representation", "folder_"),
        *("\n" + declare(identifier(child.path), child) for child in children),
    ]
    body = textwrap.indent("\n".join(members), "    ")
    return f"struct {name}\n{{\n{body}\n}};"


def header(resources, ordered_paths):
    folders = {path: path.rpartition("/")[0] for path in ordered_paths}
    for resource in sorted(resources, key=lambda resource: resource.path.lower()):
        folders.setdefault(resource.path, resource.folder)

    root = Folder()
    for path, folder in folders.items():
        root.descend(folder).resources.append(path)
    return HEADER.format(declare("R", root))
