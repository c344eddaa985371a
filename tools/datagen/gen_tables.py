#!/usr/bin/env python3
"""Writes the built-in configuration tables into assets/Resources/Data/ (plain JSON, the DEV form).

Run from anywhere: python3 tools/datagen/gen_tables.py. The output is committed; edit the generator,
not the JSON, and run it again. For an enciphered (LIVE) build, run the EncryptEditor tool over the
folder afterwards. With --check it writes nothing: it runs itself over a copy of the checkout's tools and
resources and exits 1, naming the files, when the committed output differs from what it would write."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import config  # noqa: E402
import decoration  # noqa: E402
import economy  # noqa: E402
import levels  # noqa: E402
import meta  # noqa: E402
import upgrades  # noqa: E402
import social  # noqa: E402
import store  # noqa: E402
import tutorials  # noqa: E402
from tablegen import DATA_DIR  # noqa: E402


def main():
    os.makedirs(DATA_DIR, exist_ok=True)
    names = []
    for writer in (config.write_config_tables, levels.write_level_tables, levels.write_hospital_tables,
                   decoration.write_decoration_tables, tutorials.write_tutorial_tables,
                   upgrades.write_upgrade_tables, economy.write_store_tables, economy.write_offer_tables, economy.write_event_tables,
                   meta.write_daily_tables, meta.write_profile_tables, meta.write_minigame_tables, store.write_sandbox_products,
                   social.write_social_tables):
        names += writer()
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        sys.exit("tables written twice: " + ", ".join(duplicates))
    print("wrote %d tables to %s" % (len(names), DATA_DIR))


# What the generator reads and writes, relative to the checkout.
CHECKED = [os.path.join("assets", "Resources", d) for d in ("Data", "Localization", "Engine")]


def check():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    with tempfile.TemporaryDirectory() as tmp:
        for part in ("tools/datagen", "tools/layout", "tools/pullpin"):
            shutil.copytree(os.path.join(root, part), os.path.join(tmp, part))
        for part in CHECKED:
            shutil.copytree(os.path.join(root, part), os.path.join(tmp, part))
        subprocess.run([sys.executable, os.path.join(tmp, "tools", "datagen", "gen_tables.py")], check=True,
                       stdout=subprocess.DEVNULL)
        stale = []
        for part in CHECKED:
            for folder, _, files in os.walk(os.path.join(tmp, part)):
                for name in files:
                    made = os.path.join(folder, name)
                    committed = os.path.join(root, os.path.relpath(made, tmp))
                    if not os.path.exists(committed) or not filecmp.cmp(made, committed, shallow=False):
                        stale.append(os.path.relpath(made, tmp))
    if stale:
        print("stale generated tables (run tools/datagen/gen_tables.py and commit):\n  " + "\n  ".join(sorted(stale)))
        return 1
    return 0


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    main()
