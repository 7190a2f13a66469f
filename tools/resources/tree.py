"""Finds the files of the resource tree."""

from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape, quoteattr

# A root of its own: what lies in it is loaded by its bare name, and no folder lists it.
FOUNDATION_ROOT = "_foundation/audio"


class Resource(NamedTuple):
    path: str  # What the program loads it by.
    folder: str  # Where the index lists it.
    file: Path


def read_lines(file):
    """The lines of a list, without blank lines and comments."""
    lines = (line.strip() for line in file.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def find(assets, generated_roots):
    roots = [(assets / "resources", ""), (assets / FOUNDATION_ROOT, FOUNDATION_ROOT)]
    roots += [(root, "") for root in generated_roots]
    found = {}
    for root, listed_in in roots:
        for file in sorted(root.rglob("*.*")):
            path = file.relative_to(root).with_suffix("").as_posix()
            if path.lower() in found:
                raise SystemExit(f'"{path}" would load both {found[path.lower()].file} and {file}')
            found[path.lower()] = Resource(path, listed_in or path.rpartition("/")[0], file)
    return list(found.values())


def collection(resources, index):
    """The text of the .qrc file. The index, which lists the others, is written once they are all known."""
    files = (f"<file alias={quoteattr(path + file.suffix)}>{escape(str(file))}</file>" for path, _, file in resources)
    listing = f'<file alias="index.tsv">{escape(str(index))}</file>'
    return "\n".join(
        ["<RCC>", '<qresource prefix="/resources">', *files, "</qresource>"]
        + ['<qresource prefix="/">', listing, "</qresource>", "</RCC>", ""]
    )
