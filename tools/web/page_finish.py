#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The last step of the page's build, once the code and the data packages are made:

    page_finish.py OUT_DIR PACKAGES_JSON WEB_SOURCE_DIR

Writes OUT_DIR/index.html with what it needs to know of the build (each file's size, for
the loading bar; which packages each scene needs), and OUT_DIR/sw.js with the list of
every file of the build and a version from their content, so that a new build is a new
service worker.
"""
import gzip
import hashlib
import json
import pathlib
import sys


def main():
    out, packages_json, web = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    packages = json.loads(packages_json.read_text())
    sizes = {"playroom.wasm": (out / "playroom.wasm").stat().st_size}
    for name in [packages["start"], *packages["games"]]:
        sizes[f"packages/{name}.data"] = (out / "packages" / f"{name}.data").stat().st_size
    build = {"start": packages["start"], "games": packages["games"], "scenes": packages["scenes"], "sizes": sizes}
    index = (web / "index.html").read_text(encoding="utf-8")
    (out / "index.html").write_text(index.replace("/*BUILD*/{}", json.dumps(build, separators=(",", ":"))), encoding="utf-8")

    # Every file of the build (and nothing an older build left in the folder).
    files = ["index.html", "playroom.js", "playroom.wasm", "manifest.webmanifest", "icon-192.png", "icon-512.png",
             *(f"packages/{name}.{kind}" for name in [packages["start"], *packages["games"]] for kind in ("js", "data"))]
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0" + (out / f).read_bytes())
    worker = (web / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("'__VERSION__'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("__FILES__", json.dumps(["./", *files]))
    (out / "sw.js").write_text(worker, encoding="utf-8")

    # Beside each file that compresses, its gzip form, for a host that sends those as
    # they are (nginx's gzip_static, for one) instead of compressing on every request.
    for f in [*files, "sw.js"]:
        data = (out / f).read_bytes()
        packed = gzip.compress(data, 9, mtime=0)
        target = out / (f + ".gz")
        if len(packed) < 0.9 * len(data):
            target.write_bytes(packed)
        elif target.exists():
            target.unlink()


if __name__ == "__main__":
    main()
