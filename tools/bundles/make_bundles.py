#!/usr/bin/env python3
"""Builds the built-in content bundles: one zip per downloadable bundle, data only.

A bundle archive "<archive>.zip" holds the bundle file "<bundle>" (a JSON manifest listing each asset's
name, kind and file) and the asset files under "<bundle>.d/". Hospitals 4 to 7 carry their hospital
template ("Hospital<N>", an object template), their art (the PNG sprites under Res<N>/, by resource
name), the icons their upgrade rows name (bare) and their decorations (each decoration's object template and choice icon, named by its id); the wardrobe bundle "fashion" (archive "hos100") carries the wardrobe part sprites that exist.

Run at build time: make_bundles.py --resources assets/Resources --out <build>/content. Entries are
written in a fixed order with a fixed time stamp, so the same input gives the same bytes."""
import argparse
import json
import os
import sys
import zipfile

sys.dont_write_bytecode = True

OBJECT_TEMPLATE, SPRITE = 1, 3
STAMP = (1980, 1, 1, 0, 0, 0)


def sprites_under(resources, folder):
    out = []
    root = os.path.join(resources, folder)
    for base, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".png"):
                path = os.path.join(base, name)
                out.append((os.path.relpath(path, resources)[:-4].replace(os.sep, "/"), path))
    return out


def decorations(resources, h):
    """The hospital's decoration objects and their choice icons, each named by its table id."""
    out = []
    for folder, kind, ext in (("Decorate/Prefabs/Hos%d" % h, OBJECT_TEMPLATE, ".json"),
                              ("Decorate/UIOption/Hos%d" % h, SPRITE, ".png")):
        root = os.path.join(resources, folder)
        names = [f[:-len(ext)] for f in os.listdir(root) if f.endswith(ext)] if os.path.isdir(root) else []
        out += [(n, kind, os.path.join(root, n + ext), ext) for n in sorted(names, key=int)]
    return out


def upgrade_icons(resources, h):
    """The icons the hospital's upgrade rows name (bare, the rank appended where the icon changes with
    it), drawn once for all bundled hospitals at the top of the resources. Nurse rows use built-in art."""
    with open(os.path.join(resources, "Data", "table_upgrade_%d.json" % h), encoding="utf-8") as f:
        table = json.load(f)
    names = set()
    for group in ("AutoDevice", "Device", "Revenue", "Patience"):
        for row in table.get(group, []):
            name = row["IconName"]
            if row.get("ChangeIcon") == 1:
                names.update(name + str(r) for r in range(1, row["MaxRank"] + 1))
            else:
                names.add(name)
    out = []
    for name in sorted(names):
        path = os.path.join(resources, name + ".png")
        if not os.path.exists(path):
            sys.exit("hospital %d: missing upgrade icon %s (run tools/art/build.py)" % (h, path))
        out.append((name, SPRITE, path, ".png"))
    return out


def write_bundle(out_dir, archive, bundle, assets):
    """assets: (name, kind, source path, extension) in manifest order."""
    entries, manifest = [], {"bundle": bundle, "assets": []}
    for name, kind, source, ext in assets:
        member = "%s.d/%s%s" % (bundle, name, ext)
        manifest["assets"].append({"name": name, "kind": kind, "file": member})
        with open(source, "rb") as f:
            entries.append((member, f.read()))
    entries.insert(0, (bundle, json.dumps(manifest, indent=1, sort_keys=True).encode()))
    os.makedirs(out_dir, exist_ok=True)
    target = os.path.join(out_dir, archive + ".zip")
    temp = target + ".tmp"
    with zipfile.ZipFile(temp, "w", zipfile.ZIP_DEFLATED) as z:
        for member, data in entries:
            info = zipfile.ZipInfo(member, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o100644 << 16  # a regular file
            z.writestr(info, data)
    os.replace(temp, target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--resources", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    bundles = os.path.join(args.out, "Bundles")
    for h in range(4, 8):
        template = os.path.join(args.resources, "Prefabs", "Hospital", "Hospital%d.json" % h)
        if not os.path.exists(template):
            sys.exit("missing hospital template " + template)
        assets = [("Hospital%d" % h, OBJECT_TEMPLATE, template, ".json")]
        assets += [(name, SPRITE, path, ".png") for name, path in sprites_under(args.resources, "Res%d" % h)]
        assets += upgrade_icons(args.resources, h)
        assets += decorations(args.resources, h)
        write_bundle(bundles, "hos%d" % h, "hos%d" % h, assets)
    fashion = [(name.rsplit("/", 1)[-1], SPRITE, path, ".png")
               for name, path in sprites_under(args.resources, "Sprites/FashionBundle")]
    write_bundle(bundles, "hos100", "fashion", fashion)


if __name__ == "__main__":
    main()
