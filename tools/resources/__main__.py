"""The steps of the resource build, as assets/CMakeLists.txt runs them."""

import argparse
import shutil
from pathlib import Path

from resources import index, tree


def draw(output):
    # Imported here, so that packing a changed table does not read the icon packages.
    import drawings

    shutil.rmtree(output, ignore_errors=True)
    for name, content in drawings.files():
        file = output / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content)


def write_if_changed(file, text):
    """An untouched header recompiles nothing."""
    if not file.exists() or file.read_text(encoding="utf-8") != text:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(prog="resources", description=__doc__)
    steps = parser.add_subparsers(dest="step", required=True)
    steps.add_parser("draw", help="make the pictures and sounds").add_argument("output", type=Path)
    for name, purpose in ("index", "write the header"), ("collect", "write the list of files for rcc"):
        step = steps.add_parser(name, help=purpose)
        step.add_argument("output", type=Path)
        step.add_argument("assets", type=Path)
        step.add_argument("generated", type=Path, nargs="*")

    given = parser.parse_args()
    if given.step == "draw":
        draw(given.output)
        return
    found = tree.find(given.assets, given.generated)
    if given.step == "index":
        write_if_changed(given.output, index.header(found, tree.read_lines(given.assets / "order.txt")))
    else:
        write_if_changed(given.output, tree.collection(found, given.output.with_suffix(".tsv")))


main()
