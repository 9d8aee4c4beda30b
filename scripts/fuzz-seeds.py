#!/usr/bin/env python3
"""Fills the fuzz targets' seed corpora from the project's real files.

Usage: scripts/fuzz-seeds.py OUT_DIR
Writes OUT_DIR/<target>/ for every target in fuzz/: the scenes and templates
of assets/ and tests/fixtures/, the scenario scripts under tests/, and a few
prefs.db files laid out as the store writes them (with rows of every type,
rows whose value does not fit their type, and older and newer formats).
"""
import hashlib
import pathlib
import shutil
import sqlite3
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The store's table, as src/platform/store/PrefFile.cpp creates it.
PREFS_TABLE = ("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
               "type INTEGER NOT NULL, value) WITHOUT ROWID")
INT, FLOAT, STRING = 1, 2, 3


def copy_named_by_content(files, out):
    out.mkdir(parents=True, exist_ok=True)
    for f in files:
        data = f.read_bytes()
        (out / hashlib.sha1(data).hexdigest()).write_bytes(data)


def prefs_files():
    """(name, rows, user_version, journal) of each store file to write."""
    floats = [(f"f.{i}", FLOAT, v) for i, v in
              enumerate([0, 1, -1, 2**31 - 1, -2**31, 2**63 - 1, 1065353216])]
    return [
        ("empty", [], 1, "wal"),
        ("settings", [("settings.music", INT, 1), ("settings.sound", INT, 0),
                      ("settings.lang", STRING, "en"), ("shop.cash", INT, 125),
                      ("tutorial.done", INT, 1), ("volume", FLOAT, 1061997773)], 1, "wal"),
        ("numbers", floats + [("i.big", INT, 2**63 - 1), ("i.small", INT, -2**63)], 1, "delete"),
        ("misfit", [("s.as.int", STRING, 42), ("i.as.text", INT, "12"),
                    ("f.as.real", FLOAT, 1.5), ("blob", STRING, b"\x00\xff"),
                    ("null", INT, None), ("type.9", 9, "x"), ("", STRING, "")], 1, "delete"),
        ("unnumbered", [("a", INT, 1)], 0, "delete"),
        ("newer", [("a", INT, 1)], 99, "delete"),
    ]


def write_prefs(out):
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, rows, version, journal in prefs_files():
            path = pathlib.Path(tmp) / f"{name}.db"
            db = sqlite3.connect(path)
            db.execute(f"PRAGMA journal_mode={journal}")
            db.execute(PREFS_TABLE)
            db.executemany("INSERT INTO prefs(key, type, value) VALUES(?, ?, ?)", rows)
            db.execute(f"PRAGMA user_version={version}")
            db.commit()
            # Checkpoint so the whole store is in the one file.
            db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
            db.close()
            shutil.copy(path, out / f"prefs-{name}.db")
        # A file with a table of another shape: the store must refuse it.
        path = pathlib.Path(tmp) / "other.db"
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs(k, v)")
        db.execute("INSERT INTO prefs VALUES('a', 1)")
        db.commit()
        db.close()
        shutil.copy(path, out / "prefs-other-shape.db")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    scenes = sorted(p for d in ["assets/scenes", "assets/templates", "tests/fixtures"]
                    for p in (ROOT / d).rglob("*.json"))
    copy_named_by_content(scenes, out / "fuzz_scene_file")
    copy_named_by_content(sorted((ROOT / "tests").rglob("*.script")), out / "fuzz_script")
    write_prefs(out / "fuzz_pref_store")


if __name__ == "__main__":
    main()
