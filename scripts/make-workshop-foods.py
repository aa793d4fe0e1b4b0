#!/usr/bin/env python3
"""Writes the hamburger, pizza and candied-fruit skewer content once (the game does not need
Python): every ingredient's picture and list icon, the skeletons with their parts, the
made foods' and the desk foods' templates, and the workshop screens' layouts, as SVG
sources in the style of docs/art.md and layouts in the scene format. The drawing lives in
scripts/workshop_foods/; edit it and run this again; the outputs are checked in."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "workshop_foods"))

import food_templates  # noqa: E402
import ham_items  # noqa: E402
import pizza_items  # noqa: E402
import skeletons  # noqa: E402
import skewer_items  # noqa: E402

try:
    import panels  # noqa: E402
except ImportError:
    panels = None


def main():
    ham_items.write_all()
    pizza_items.write_all()
    skewer_items.write_all()
    skeletons.write_all()
    food_templates.write_all()
    if panels:
        panels.write_all()


if __name__ == "__main__":
    main()
