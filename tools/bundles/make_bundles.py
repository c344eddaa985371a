#!/usr/bin/env python3
"""Builds the built-in content bundles: one zip per downloadable bundle, data only.

A bundle archive "<archive>.zip" holds the bundle file "<bundle>" (a JSON manifest listing each asset's
name, kind and file) and the asset files under "<bundle>.d/". Hospitals 4 to 7 carry their hospital
template ("Hospital<N>", an object template), their art (the PNG sprites under Res<N>/, by resource
name), the icons their upgrade rows name (bare) and their decorations (each decoration's object template and choice icon, named by its id); the wardrobe bundle "fashion" (archive "hos100") carries the wardrobe part sprites that exist.

Beside the bundles it writes the rest of what an online start fetches (see online_set), which
corvenna-server serves from the same folder.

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


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


def zip_bytes(entries):
    """A deterministic zip of (member, bytes) pairs."""
    import io
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for member, data in entries:
            info = zipfile.ZipInfo(member, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o100644 << 16
            z.writestr(info, data)
    return buffer.getvalue()


def online_set(resources, out):
    """What an online start asks of the content servers, so `corvenna-server` answers it whole: the
    version file (an update offered, the database version taken from the tables' contents so a changed
    table is downloaded again), the database zip of the built-in tables, the consent file, the update
    banner, the seasonal configuration and its set's bundle."""
    import hashlib
    data = os.path.join(resources, "Data")
    tables = sorted(f for f in os.listdir(data) if f.endswith(".json"))
    entries, digest = [], hashlib.sha256()
    for name in tables:
        with open(os.path.join(data, name), "rb") as f:
            body = f.read()
        entries.append(("Database/" + name, body))
        digest.update(name.encode() + b"\0" + body)
    with open(os.path.join(resources, "hospital_config.json"), encoding="utf-8") as f:
        version = json.load(f)
    version.update({"Version": "2.1.0", "ForceUpdate": "NO", "State": "ON", "db": digest.hexdigest()[:12],
                    "Open_event_Racing": "1"})
    version_bytes = json.dumps(version, indent=1).encode()
    database = zip_bytes(entries)
    for folder in ("files/Corvenna/DBDev/Android/Ver410", "files/Corvenna/Android/Ver410"):
        write_file(os.path.join(out, folder, "hospital.json"), version_bytes)
        write_file(os.path.join(out, folder, "Database.zip"), database)
    write_file(os.path.join(out, "files/Corvenna/Android/ConfigGDPR.json"), json.dumps({"gdpr": "1"}).encode())
    with open(os.path.join(resources, "HospitalIcon", "background.png"), "rb") as f:
        write_file(os.path.join(out, "cw/Hospital/Android/Bundle/bg_content.png"), f.read())
    # Seasonal set 1, open until 2050: a frosty halo behind the map top bar's weather icon and bands on
    # the level top bar. An empty start counts as started; the bundle's address is resolved against the
    # server.
    decor = {"IDRemote": "1", "IDDecorUI": "1", "FlagDownload": "1", "IDRemoteWeather": "1",
             "Url_DecorUI": "Bundles/decorui1.zip", "TimeStartUI": "", "TimeEndUI": "12/31/2049 23:59:59",
             "TimeStartWeather": "", "TimeEndWeather": "12/31/2049 23:59:59"}
    write_file(os.path.join(out, "talmoredatabaselive/Hospital/QX1/Android/Decor_Config.json"),
               json.dumps(decor, indent=1).encode())
    halo = {"name": "SeasonalWeather", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "sizeDelta": [150, 150], "anchoredPosition": [0, 0]},
        {"type": "Image", "color": "BFE8FFD0", "raycastTarget": False, "sprite": "Sprites/Topbar/star"}]}
    template = os.path.join(out, "Seasonal", "objWeather.json")
    write_file(template, json.dumps(halo, indent=1, sort_keys=True).encode())
    assets = [("objWeather", OBJECT_TEMPLATE, template, ".json")]
    # The level top bar's seasonal bands, one per level kind, laid along the bar's top edge.
    for n in (1, 2, 3):
        name = "imgEventTopbarGP%d" % n
        picture = os.path.join(resources, "Sprites", "Seasonal", name + ".png")
        if not os.path.exists(picture):
            sys.exit("missing seasonal art %s (run tools/art/build.py)" % picture)
        band = {"name": "Seasonal" + name[3:], "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "sizeDelta": [1000, 64], "anchoredPosition": [0, 52]},
            {"type": "Image", "color": "FFFFFFFF", "raycastTarget": False, "sprite": "Sprites/Seasonal/" + name}]}
        band_path = os.path.join(out, "Seasonal", name + ".json")
        write_file(band_path, json.dumps(band, indent=1, sort_keys=True).encode())
        assets.append((name, OBJECT_TEMPLATE, band_path, ".json"))
    write_bundle(os.path.join(out, "Bundles"), "decorui1", "decorui1", assets)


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
    online_set(args.resources, args.out)


if __name__ == "__main__":
    main()
