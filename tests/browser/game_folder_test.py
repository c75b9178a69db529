"""The setup page's "Check my game folder" in headless Chromium from Debian,
driven by selenium: folders laid out from the project's own files, read
through the folder input from file:// with the network off, and through the
directory picker on folders of the origin-private file system, for which the
test serves the page itself on 127.0.0.1 (that file system is refused on
file://); Save writes into such a folder, keeping every old file.

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_ASI (the release
Tallowmark.asi), TALLOWMARK_STAND_IN_HOST (a Windows DLL without Tallowmark's
version resource, put as ScriptHookV.dll), TALLOWMARK_GAME_EXE (a Windows
program with the version resource 1.0.3258.0, put as GTA5.exe),
TALLOWMARK_GAME_EXE_NO_VERSION (one without a version resource),
TALLOWMARK_GAME_EXE_ENHANCED (one with 1.0.889.22, put as GTA5_Enhanced.exe),
TALLOWMARK_SCRIPT_HOOK_VERSIONED (one with the file version 3586.0.889.22,
put as ScriptHookV.dll), TALLOWMARK_RELEASE_DIR (battery_textures and Tallowmark.xml)."""

import base64
import functools
import http.server
import os
import shutil
import struct
import tempfile
import threading
import time
import unittest
import zlib

from selenium.webdriver.common.by import By

import page_base

PAGE = os.environ["TALLOWMARK_SETUP_PAGE"]
ASI = os.environ["TALLOWMARK_ASI"]
STAND_IN_HOST = os.environ["TALLOWMARK_STAND_IN_HOST"]
GAME_EXE = os.environ["TALLOWMARK_GAME_EXE"]
GAME_EXE_NO_VERSION = os.environ["TALLOWMARK_GAME_EXE_NO_VERSION"]
GAME_EXE_ENHANCED = os.environ["TALLOWMARK_GAME_EXE_ENHANCED"]
SCRIPT_HOOK_VERSIONED = os.environ["TALLOWMARK_SCRIPT_HOOK_VERSIONED"]
RELEASE_DIR = os.environ["TALLOWMARK_RELEASE_DIR"]

GAME_FOLDER_NAME = "Grand Theft Auto V"
SLOW = 60  # seconds: generous, for a loaded machine

# --- the host's two logs, in the shapes the loader and Script Hook V write ---

# Another plug-in's line comes after Tallowmark's, with the other outcome:
# only Tallowmark's own line may decide.
LOADER_HEAD = [
    "// GTA V ASI LOADER (build May  2 2015)",
    "//     (C) Alexander Blade 2015",
    'LIB: "C:\\WINDOWS\\system32\\dinput8.dll" => 00007FFA52190000',
    'API: "DirectInput8Create" => 00007FFA521A1E30',
    "LOADER: Loading *.asi plugins",
]
LOADER_END = ["LOADER: Finished loading *.asi plugins"]
LOADER_LOADED = LOADER_HEAD + [
    'ASI: Loading "C:\\Users\\Marta Kowalska\\Games\\Grand Theft Auto V\\Tallowmark.asi"',
    '     "Tallowmark.asi" => 00007FFA83A40000',
    'ASI: Loading "C:\\Users\\Marta Kowalska\\Games\\Grand Theft Auto V\\OtherMod.asi"',
    '     "OtherMod.asi" failed to load',
] + LOADER_END
LOADER_FAILED = LOADER_HEAD + [
    'ASI: Loading "C:\\Games\\Grand Theft Auto V\\Tallowmark.asi"',
    '     "Tallowmark.asi" failed to load',
    'ASI: Loading "C:\\Games\\Grand Theft Auto V\\OtherMod.asi"',
    '     "OtherMod.asi" => 00007FFA00010000',
] + LOADER_END
LOADER_FOUND_NONE = LOADER_HEAD + LOADER_END


def hook_header(version="1.0.3258.0"):
    return f"// GTA V SCRIPT HOOK (build Oct 22 2024, v{version})"


HOOK_STARTED = [
    "[12:00:01] INIT: Started",
    "[12:00:02] INIT: Success, game version is VER_1_0_3258_0_STEAM",
    "[12:00:03] INIT: Registering script 'OtherMod.asi' (0x00007FFB00010000)",
    "[12:00:03] INIT: Registering script 'Tallowmark.asi' (0x00007FFB12340000)",
]
HOOK_LAUNCH = "[12:00:10] CORE: Launching main() for 'Tallowmark.asi' (0x00007FFB12340000), id 0"
OTHER_LAUNCH = "[12:00:10] CORE: Launching main() for 'OtherMod.asi' (0x00007FFB00010000), id 1"
HOOK_RUNNING = [hook_header()] + HOOK_STARTED + [HOOK_LAUNCH, OTHER_LAUNCH]


# The eleven images, as the plug-in joins them to its folder.
IMAGE_NAMES = ["05", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"]
GAME_PATH = "C:\\Users\\Marta Kowalska\\Games\\Grand Theft Auto V\\"


def texture_lines(folder=GAME_PATH, names=IMAGE_NAMES, first_id=51):
    """Script Hook V's line for each image the plug-in asks for, in its exact form."""
    return [f"[12:00:10] CORE: Creating texture '{folder}battery_textures/battery-{name}.png', id {first_id + i}"
            for i, name in enumerate(names)]


def log_text(lines):
    return "".join(line + "\r\n" for line in lines)


# --- game folders: a complete install, and changes to it ---------------------


def lay_out_good_install(folder):
    """A complete install as a player lays it out from the zip, the game
    started once since: both logs newer than the plug-in."""
    os.makedirs(folder)
    shutil.copyfile(GAME_EXE, os.path.join(folder, "GTA5.exe"))
    shutil.copyfile(STAND_IN_HOST, os.path.join(folder, "ScriptHookV.dll"))
    with open(os.path.join(folder, "dinput8.dll"), "wb") as file:
        file.write(b"MZ the ASI loader's bytes do not matter here")
    shutil.copyfile(ASI, os.path.join(folder, "Tallowmark.asi"))
    shutil.copytree(os.path.join(RELEASE_DIR, "battery_textures"), os.path.join(folder, "battery_textures"))
    shutil.copyfile(os.path.join(RELEASE_DIR, "Tallowmark.xml"), os.path.join(folder, "Tallowmark.xml"))
    write_log(folder, "asiloader.log", LOADER_LOADED)
    write_log(folder, "ScriptHookV.log", HOOK_RUNNING)
    # Installed an hour ago, the game started since.
    hour_ago = time.time() - 3600
    for name in ("Tallowmark.asi", "ScriptHookV.dll"):
        os.utime(os.path.join(folder, name), (hour_ago, hour_ago))


def write_log(folder, name, lines, age=60, encoding="utf-8"):
    path = os.path.join(folder, name)
    with open(path, "w", encoding=encoding, newline="") as file:
        file.write(log_text(lines))
    stamp = time.time() - age
    os.utime(path, (stamp, stamp))


def remove(name):
    def change(folder):
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    return change


def rename(old, new):
    def change(folder):
        target = os.path.join(folder, new)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        os.rename(os.path.join(folder, old), target)
    return change


def copy_in(source, name):
    return lambda folder: shutil.copyfile(source, os.path.join(folder, name))


def log(name, lines, age=60, encoding="utf-8"):
    return lambda folder: write_log(folder, name, lines, age, encoding)


def png_claiming(width, height):
    """A PNG's signature, an IHDR of that width and height and an IEND: all the
    plug-in's check reads (its pixels do not matter to it)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0" * 5)) +
            chunk(b"IEND", b""))


def cut_short(name, length):
    def change(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as file:
            head = file.read(length)
        with open(path, "wb") as file:
            file.write(head)
    return change


def edit_settings(old, new):
    def change(folder):
        path = os.path.join(folder, "Tallowmark.xml")
        with open(path, encoding="utf-8") as file:
            text = file.read()
        assert old in text, old
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new))
    return change


def age(name, seconds):
    def change(folder):
        stamp = time.time() - seconds
        os.utime(os.path.join(folder, name), (stamp, stamp))
    return change


def fixed_file_info(data):
    """The offset of VS_FIXEDFILEINFO's dwFileVersionMS in a PE file's bytes."""
    at = data.find(bytes.fromhex("BD04EFFE"))
    assert at >= 0, "no version resource"
    return at + 8


def plugin_one_build_on():
    """Tallowmark.asi with its file version's build number one higher: the
    version resource as another release of the plug-in carries it."""
    with open(ASI, "rb") as file:
        data = bytearray(file.read())
    at = fixed_file_info(data)
    ms, ls = struct.unpack_from("<II", data, at)
    struct.pack_into("<I", data, at + 4, ls + 0x10000)
    # Said as Tallowmark's releases are named: a fourth part only where it is not 0.
    revision = ls & 0xFFFF
    return bytes(data), f"{ms >> 16}.{ms & 0xFFFF}.{(ls >> 16) + 1}" + (f".{revision}" if revision else "")


def write_bytes(name, data):
    def change(folder):
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(data)
    return change


# --- the Enhanced edition, as its loader and Script Hook V write its logs ---

LOADER_ENHANCED = ["// GTA V ENHANCED ASI LOADER (build Mar 22 2025)"] + LOADER_LOADED[1:]
HOOK_ENHANCED = [
    "// GTA V SCRIPT HOOK (build Aug 13 2025, v3586.0/889.22)",
    "[20:02:11] INIT: Started",
    "[20:02:11] INIT: Success, game version is VER_EN_1_0_889_22",
    "[20:02:11] INIT: Registering script 'Tallowmark.asi' (0x00007FFA84B51230)",
    "[20:02:11] INIT: Registering additional script thread 'Menyoo.asi' (0x00007FFB2F0E1C40)",
    "[20:02:40] CORE: Started thread 'Tallowmark.asi' (0x00007FFA84B51230), id 12 active 1",
    "[20:02:40] CORE: Launching main() for 'Tallowmark.asi' (0x00007FFA84B51230), id 12",
]
TO_ENHANCED = [remove("GTA5.exe"), copy_in(GAME_EXE_ENHANCED, "GTA5_Enhanced.exe"),
               rename("dinput8.dll", "xinput1_4.dll"), log("asiloader.log", LOADER_ENHANCED),
               log("ScriptHookV.log", HOOK_ENHANCED)]
CRASH = "[12:05:02] CORE: An exception occurred while executing 'Tallowmark.asi' (0x00007FFB12340000), id 0"


OTHER_RELEASE, OTHER_RELEASE_VERSION = plugin_one_build_on()

GOOD = ["game-found", "loader-loaded", "hook-running", "all-good"]
GOOD_WITH_TEXTURES = ["game-found", "loader-loaded", "hook-running", "textures-created", "all-good"]

# Each row: what it is (`name`), the changes to a good install (`changes`),
# the codes the page must give (`gives`; exactly and in that order, when
# `exact`), codes it must not give (`never`), the code it must give first
# (`first`: of several problems, the one that stands in the way of all the
# others), words that must stand in a code's message or path (`words`: one
# text or a list), and notes shown as good news (`good`) or not (`not_good`).
# Whatever the row, the page shows every problem before every note, and
# "all-good" exactly when it shows no problem.
FOLDERS = [
    dict(name="a complete install", changes=[], gives=GOOD, exact=True),
    dict(name="names in other case, as Windows matches them",
         changes=[rename("GTA5.exe", "GTA5.EXE"), rename("ScriptHookV.dll", "scripthookv.dll"),
                  rename("Tallowmark.asi", "tallowmark.ASI"), rename("battery_textures", "Battery_Textures"),
                  rename("Battery_Textures/battery-50.png", "Battery_Textures/BATTERY-50.PNG"),
                  rename("Tallowmark.xml", "TALLOWMARK.xml"), rename("dinput8.dll", "DINPUT8.DLL"),
                  log("asiloader.log", [line.replace('"Tallowmark.asi" =>', '"tallowmark.ASI" =>')
                                        for line in LOADER_LOADED]),
                  log("ScriptHookV.log", [line.replace("'Tallowmark.asi'", "'TallowMark.asi'")
                                          for line in HOOK_RUNNING]),
                  age("tallowmark.ASI", 3600)],
         gives=GOOD, exact=True),
    dict(name="a fresh install, the game not started since: no logs",
         changes=[remove("asiloader.log"), remove("ScriptHookV.log")],
         gives=["game-found", "no-logs-yet", "all-good"], exact=True),
    dict(name="not the game folder", changes=[remove("GTA5.exe")], gives=["not-game-folder"], exact=True),
    dict(name="no Script Hook V", changes=[remove("ScriptHookV.dll")], gives=["script-hook-missing"],
         never=["all-good"]),
    dict(name="no ASI loader", changes=[remove("dinput8.dll")], gives=["asi-loader-missing"], never=["all-good"]),
    dict(name="no plug-in", changes=[remove("Tallowmark.asi"), remove("battery_textures")],
         gives=["plugin-missing"],
         never=["plugin-elsewhere", "textures-missing", "logs-older-than-plugin", "all-good"]),
    dict(name="the plug-in and its images in scripts",
         changes=[rename("Tallowmark.asi", "Scripts/Tallowmark.asi"),
                  rename("battery_textures", "Scripts/battery_textures")],
         gives=["plugin-elsewhere"], never=["plugin-missing", "textures-missing", "all-good"],
         words={"plugin-elsewhere": "Scripts\\Tallowmark.asi"}),
    dict(name="the plug-in alone in plugins",
         changes=[rename("Tallowmark.asi", "plugins/Tallowmark.asi")],
         gives=["plugin-elsewhere", "textures-missing"], never=["plugin-missing"], first="plugin-elsewhere",
         words={"plugin-elsewhere": "plugins\\Tallowmark.asi", "textures-missing": "plugins\\battery_textures"}),
    dict(name="the plug-in of another release",
         changes=[write_bytes("Tallowmark.asi", OTHER_RELEASE), age("Tallowmark.asi", 3600)],
         gives=["plugin-version"], never=["plugin-not-ours", "all-good"],
         words={"plugin-version": OTHER_RELEASE_VERSION}),
    dict(name="a Tallowmark.asi that is not Tallowmark's",
         changes=[copy_in(STAND_IN_HOST, "Tallowmark.asi"), age("Tallowmark.asi", 3600)],
         gives=["plugin-not-ours"], never=["plugin-version", "all-good"]),
    dict(name="no battery_textures", changes=[remove("battery_textures")], gives=["textures-missing"],
         never=["texture-missing", "all-good"]),
    dict(name="one image missing", changes=[remove("battery_textures/battery-50.png")],
         gives=["texture-missing"], never=["texture-unreadable", "textures-missing", "all-good"],
         words={"texture-missing": "battery-50.png"}),
    dict(name="one image cut short", changes=[cut_short("battery_textures/battery-20.png", 200)],
         gives=["texture-unreadable"], never=["texture-missing", "all-good"],
         words={"texture-unreadable": "battery-20.png"}),
    # Script Hook V's texture lines, and images the game cannot load.
    dict(name="a complete install whose log shows the eleven images created",
         changes=[log("ScriptHookV.log", HOOK_RUNNING + texture_lines())],
         gives=GOOD_WITH_TEXTURES, exact=True, good=["textures-created"],
         words={"textures-created": "all eleven of Tallowmark's images created"}),
    dict(name="a complete Enhanced install whose log shows the eleven images created",
         changes=TO_ENHANCED + [log("ScriptHookV.log", HOOK_ENHANCED + texture_lines(
             "D:\\Grand Theft Auto V Enhanced\\", first_id=3))],
         gives=GOOD_WITH_TEXTURES, exact=True, good=["textures-created"]),
    dict(name="an image claiming 20000 x 20000, the log without it",
         changes=[write_bytes("battery_textures/battery-30.png", png_claiming(20000, 20000)),
                  log("ScriptHookV.log", HOOK_RUNNING + texture_lines(names=[n for n in IMAGE_NAMES if n != "30"]))],
         gives=["texture-unreadable", "textures-created"], never=["texture-missing", "all-good"], not_good=["textures-created"],
         words={"texture-unreadable": ["battery-30.png is not an image the game can load", "from 21% to 30%",
                                       "The game still starts"],
                "textures-created": "10 of Tallowmark's eleven images created, but not battery-30.png"}),
    dict(name="the 100 image a JPEG", changes=[write_bytes("battery_textures/battery-100.png", b"\xff\xd8\xff\xe0" + bytes(200))],
         gives=["texture-unreadable"], never=["all-good"],
         words={"texture-unreadable": "from 91% to 100%, or when there is no reading"}),
    dict(name="Script Hook V ended the game on an image",
         changes=[log("ScriptHookV.log", HOOK_RUNNING + texture_lines(names=IMAGE_NAMES[:5]) +
                      [f"[12:00:10] FATAL: directx texture creation failed {GAME_PATH}battery_textures/battery-50.png"])],
         gives=["hook-fatal", "textures-created"], never=["hook-running", "all-good"],
         words={"hook-fatal": ["battery-50.png", "copy the battery_textures folder from the zip again"]}),
    # Windows' code page, not UTF-8: an en dash is one byte there.
    dict(name="two copies of the plug-in loaded, in a folder named in Windows-1252",
         changes=[log("ScriptHookV.log", HOOK_RUNNING + texture_lines("D:\\GTA V \u2013 Kopie\\") +
                      texture_lines("D:\\GTA V \u2013 Kopie\\scripts\\"), encoding="cp1252")],
         gives=GOOD_WITH_TEXTURES, exact=True,
         words={"textures-created": ["created 2 times", "all eleven in D:\\GTA V \u2013 Kopie\\scripts\\"]}),
    dict(name="no settings file", changes=[remove("Tallowmark.xml")], gives=["settings-missing"],
         never=["settings-problem", "all-good"]),
    # Notepad's "Save as" adds .txt, which Explorer hides.
    dict(name="settings saved as Tallowmark.xml.txt", changes=[rename("Tallowmark.xml", "Tallowmark.xml.txt")],
         gives=["settings-missing"], never=["all-good"], words={"settings-missing": "Tallowmark.xml.txt"}),
    dict(name="settings: a size of 0", changes=[edit_settings("<SIZE_X>0.05</SIZE_X>", "<SIZE_X>0</SIZE_X>")],
         gives=["settings-problem"], never=["all-good"]),
    dict(name="settings: a key code that names no key",
         changes=[edit_settings("0x72</SHOW_INDICATOR_KEY>", "0xFF</SHOW_INDICATOR_KEY>")],
         gives=["settings-problem"], never=["all-good"], words={"settings-problem": "255"}),
    dict(name="settings: the centre off the screen",
         changes=[edit_settings("<POS_X>0.95</POS_X>", "<POS_X>2</POS_X>")],
         gives=["settings-problem"], never=["all-good"]),
    dict(name="the loader failed to load the plug-in",
         changes=[log("asiloader.log", LOADER_FAILED),
                  log("ScriptHookV.log", [hook_header()] + HOOK_STARTED[:2])],
         gives=["loader-failed", "hook-no-plugin"], never=["loader-loaded", "hook-running", "all-good"],
         first="loader-failed"),
    dict(name="registered but never launched",
         changes=[log("ScriptHookV.log", [hook_header()] + HOOK_STARTED + [OTHER_LAUNCH])],
         gives=["hook-registered-only", "loader-loaded"], never=["hook-running", "all-good"]),
    dict(name="Script Hook V with no line for the plug-in",
         changes=[log("ScriptHookV.log", [hook_header()] + HOOK_STARTED[:3])],
         gives=["hook-no-plugin"], never=["hook-running", "hook-registered-only", "all-good"]),
    dict(name="Script Hook V that does not know the game",
         changes=[log("ScriptHookV.log", [hook_header("1.0.3095.0"), "[12:00:01] INIT: Started",
                                          "[12:00:01] FATAL: Unknown game version"])],
         gives=["hook-outdated"], never=["hook-fatal", "hook-no-plugin", "hook-running", "all-good"]),
    # A new ScriptHookV.dll that has not run yet: its predecessor's log says
    # nothing of it, so the page does not call it outdated.
    dict(name="Script Hook V updated since its log",
         changes=[log("ScriptHookV.log", [hook_header("1.0.3095.0"), "[12:00:01] INIT: Started",
                                          "[12:00:01] FATAL: Unknown game version"], age=7200)],
         gives=["hook-no-plugin"], never=["hook-outdated", "hook-fatal", "all-good"]),
    dict(name="Script Hook V older than the game",
         changes=[log("ScriptHookV.log", [hook_header("1.0.3095.0")] + HOOK_STARTED)],
         gives=["hook-outdated"], never=["hook-fatal", "all-good"],
         words={"hook-outdated": "1.0.3095.0"}),
    dict(name="Script Hook V newer than the game",
         changes=[log("ScriptHookV.log", [hook_header("1.0.3274.0")] + HOOK_RUNNING[1:])],
         gives=GOOD, exact=True),
    dict(name="Script Hook V stopped on another fatal error",
         changes=[log("ScriptHookV.log", [hook_header()] + HOOK_STARTED +
                      ["[12:00:05] FATAL: Can't find native 0x1234ABCD"])],
         gives=["hook-fatal"], never=["hook-outdated", "hook-running", "all-good"],
         words={"hook-fatal": "Can't find native 0x1234ABCD"}),
    dict(name="both logs older than the plug-in",
         changes=[age("asiloader.log", 7200), age("ScriptHookV.log", 7200)],
         gives=["logs-older-than-plugin"], never=["all-good"]),
    dict(name="only the loader's log older than the plug-in", changes=[age("asiloader.log", 7200)],
         gives=GOOD, exact=True),
    # Two problems: the one that keeps everything else from mattering comes first.
    dict(name="not the game folder, and neither Script Hook V nor the plug-in there",
         changes=[remove("GTA5.exe"), remove("ScriptHookV.dll"), remove("Tallowmark.asi")],
         gives=["not-game-folder"], exact=True),
    dict(name="no Script Hook V and no plug-in",
         changes=[remove("ScriptHookV.dll"), remove("Tallowmark.asi"), remove("battery_textures")],
         gives=["script-hook-missing", "plugin-missing"], never=["all-good"], first="script-hook-missing"),
    dict(name="no ASI loader and no battery_textures",
         changes=[remove("dinput8.dll"), remove("battery_textures")],
         gives=["asi-loader-missing", "textures-missing"], never=["all-good"], first="asi-loader-missing"),
    dict(name="Script Hook V older than the game, and no settings file",
         changes=[log("ScriptHookV.log", [hook_header("1.0.3095.0")] + HOOK_STARTED), remove("Tallowmark.xml")],
         gives=["hook-outdated", "settings-missing"], never=["all-good"], first="hook-outdated"),
    dict(name="a Tallowmark.asi that is not Tallowmark's, and one image missing",
         changes=[copy_in(STAND_IN_HOST, "Tallowmark.asi"), age("Tallowmark.asi", 3600),
                  remove("battery_textures/battery-50.png")],
         gives=["plugin-not-ours", "texture-missing"], never=["all-good"], first="plugin-not-ours"),
    dict(name="a GTA5.exe without a version, beside an older Script Hook V",
         changes=[copy_in(GAME_EXE_NO_VERSION, "GTA5.exe"),
                  log("ScriptHookV.log", [hook_header("1.0.3095.0")] + HOOK_RUNNING[1:])],
         gives=["game-found", "game-version-unknown", "loader-loaded", "hook-running", "all-good"], exact=True),
    # Both editions, the logs as players post them, and the mistakes players make.
    dict(name="a complete Enhanced install", changes=TO_ENHANCED, gives=GOOD, exact=True,
         words={"game-found": "GTA5_Enhanced.exe version 1.0.889.22"}),
    dict(name="Enhanced, a ScriptHookV.dll with its file version, no logs yet",
         changes=TO_ENHANCED + [copy_in(SCRIPT_HOOK_VERSIONED, "ScriptHookV.dll"), age("ScriptHookV.dll", 3600),
                                remove("asiloader.log"), remove("ScriptHookV.log")],
         gives=["game-found", "no-logs-yet", "all-good"], exact=True, words={"game-found": "v3586.0/889.22"}),
    dict(name="Enhanced with the Legacy loader", changes=TO_ENHANCED + [rename("xinput1_4.dll", "dinput8.dll")],
         gives=["asi-loader-missing"], never=["all-good"], words={"asi-loader-missing": "xinput1_4.dll"}),
    dict(name="Script Hook V's files left in its zip's bin folder",
         changes=[rename("ScriptHookV.dll", "ScriptHookV_3586.0/bin/ScriptHookV.dll"),
                  rename("dinput8.dll", "ScriptHookV_3586.0/bin/dinput8.dll")],
         gives=["script-hook-missing", "asi-loader-missing"], never=["all-good"],
         words={"script-hook-missing": "bin\\ScriptHookV.dll", "asi-loader-missing": "bin\\dinput8.dll"}),
    dict(name="the zip unpacked as its own folder in the game folder",
         changes=[rename("Tallowmark.asi", "Tallowmark-1.0.0/Tallowmark.asi"),
                  rename("battery_textures", "Tallowmark-1.0.0/battery_textures"),
                  rename("Tallowmark.xml", "Tallowmark-1.0.0/Tallowmark.xml")],
         gives=["plugin-elsewhere", "settings-missing"], never=["plugin-missing", "textures-missing", "all-good"],
         words={"plugin-elsewhere": "Tallowmark-1.0.0\\Tallowmark.asi",
                "settings-missing": "Tallowmark-1.0.0\\Tallowmark.xml"}),
    dict(name="the plug-in in OpenIV's mods folder",
         changes=[rename("Tallowmark.asi", "mods/Tallowmark.asi"), rename("battery_textures", "mods/battery_textures")],
         gives=["plugin-elsewhere"], never=["plugin-missing", "all-good"],
         words={"plugin-elsewhere": "mods\\Tallowmark.asi"}),
    dict(name="the images one folder too deep",
         changes=[rename("battery_textures", "unpacked"), rename("unpacked", "battery_textures/battery_textures")],
         gives=["textures-missing"], never=["texture-missing", "all-good"],
         words={"textures-missing": "battery_textures\\battery_textures"}),
    dict(name="a second download of the settings", changes=[rename("Tallowmark.xml", "Tallowmark (1).xml")],
         gives=["settings-missing"], never=["all-good"], words={"settings-missing": "Tallowmark (1).xml"}),
    dict(name="the game updated since its last start",
         changes=[log("ScriptHookV.log", [line.replace("VER_1_0_3258_0_STEAM", "VER_1_0_3095_0_STEAM")
                                          for line in HOOK_RUNNING])],
         gives=["logs-older-than-game"], never=["hook-running", "loader-loaded", "hook-outdated", "all-good"],
         words={"logs-older-than-game": "1.0.3095.0"}),
    dict(name="the plug-in's script crashed", changes=[log("ScriptHookV.log", HOOK_RUNNING + [CRASH])],
         gives=["plugin-crashed"], never=["hook-running", "all-good"]),
    dict(name="the loader found no plug-in at all", changes=[log("asiloader.log", LOADER_FOUND_NONE)],
         gives=["loader-found-none"], never=["loader-loaded", "all-good"]),
    dict(name="the plug-in in scripts, no loader's log",
         changes=[remove("asiloader.log"), rename("Tallowmark.asi", "scripts/Tallowmark.asi"),
                  rename("battery_textures", "scripts/battery_textures")],
         gives=["plugin-in-loader-folder", "hook-running", "all-good"], never=["plugin-elsewhere"]),
    dict(name="the folder unpacked from Tallowmark's zip",
         changes=[remove("GTA5.exe"), write_bytes("Tallowmark-setup.html", b"<html></html>")],
         gives=["not-game-folder"], exact=True, words={"not-game-folder": "unpacked from Tallowmark's zip"}),
    dict(name="the game's settings folder in Documents",
         changes=[remove("GTA5.exe"), write_bytes("settings.xml", b"<Settings/>"),
                  write_bytes("Profiles/8F1C2A/pc_settings.bin", b"")],
         gives=["not-game-folder"], exact=True, words={"not-game-folder": "Documents"}),
    # The logs' lines are of a plug-in that is gone: no tick for it.
    dict(name="Tallowmark.asi removed after the game ran", changes=[remove("Tallowmark.asi")],
         gives=["plugin-missing"], never=["loader-loaded", "hook-running", "textures-created", "all-good"]),
    dict(name="Tallowmark (1).asi beside Tallowmark.asi, both loaded",
         changes=[copy_in(ASI, "Tallowmark (1).asi"), log("asiloader.log", LOADER_HEAD + LOADER_LOADED[5:7] + [
             'ASI: Loading "C:\\Users\\Marta Kowalska\\Games\\Grand Theft Auto V\\Tallowmark (1).asi"',
             '     "Tallowmark (1).asi" => 00007FFA83B40000'] + LOADER_END)],
         gives=["plugin-copies"], never=["all-good"],
         words={"plugin-copies": ["Tallowmark (1).asi, a second copy of Tallowmark beside Tallowmark.asi",
                                  "shows Tallowmark (1).asi loaded as well as Tallowmark.asi"]}),
    dict(name="a Legacy Script Hook V log in an Enhanced folder",
         changes=TO_ENHANCED + [log("ScriptHookV.log", HOOK_RUNNING)],
         gives=["logs-other-edition"], never=["logs-older-than-game", "hook-running", "loader-loaded", "all-good"],
         words={"logs-other-edition": ["ScriptHookV.log was written by GTA V Legacy", "then check again"]}),
]


# --- the browser ---------------------------------------------------------------


class BrowserCase(page_base.PageTestCase):
    """One Chromium for the class; the tests open the page themselves."""
    open_each_test = False
    script_timeout = SLOW

    def wait_for(self, condition, message, seconds=SLOW):
        return super().wait_for(condition, message, seconds)

    def checked_folder_report(self):
        """The findings once the check has ended, which it must end well,
        each with `severity`: the class the page shows it with, "problem"
        or "good"."""
        self.wait_for(lambda: self.text("folder-status").startswith(("Checked", "The page could not")),
                      "the check never ended")
        self.assertTrue(self.text("folder-status").startswith("Checked"), self.text("folder-status"))
        findings = self.js_async("return (await window.tallowmark.folderReport()).findings;")
        # The player sees the same findings, in the same order, in words.
        shown = self.driver.find_elements(By.CSS_SELECTOR, "#folder-findings > li")
        self.assertEqual([item.get_attribute("data-code") for item in shown], [f["code"] for f in findings])
        for finding, item in zip(findings, shown):
            self.assertGreater(len(finding["message"]), 20, finding)
            self.assertIn(finding["message"][:20], item.text)
            classes = set(item.get_attribute("class").split())
            self.assertEqual(len(classes & {"problem", "good"}), 1, (finding["code"], classes))
            finding["severity"] = "problem" if "problem" in classes else "good"
            # A note that only tells something is shown without a tick.
            finding["ticked"] = classes == {"good"}
        return findings

    def assert_worst_first(self, findings):
        """What the player reads: every problem before every note, each
        finding once, and "all-good" exactly when no problem is shown."""
        codes = [finding["code"] for finding in findings]
        severities = [finding["severity"] for finding in findings]
        self.assertEqual(severities, sorted(severities, key=("problem", "good").index),
                         f"a note before a problem: {list(zip(codes, severities))}")
        self.assertEqual(len(codes), len(set(codes)), "a code given twice")
        self.assertEqual("all-good" in codes, "problem" not in severities, codes)


# --- the folder input, from file:// ------------------------------------------


class GameFolderCheck(BrowserCase):
    page = PAGE

    def check(self, folder, before_upload=None):
        """The page's findings for `folder`, chosen through the folder input."""
        self.open_page()
        if before_upload:
            self.js(before_upload)
        self.driver.find_element(By.ID, "game-folder-input").send_keys(os.path.abspath(folder))
        return self.checked_folder_report()

    def test_each_folder_gives_its_findings_worst_first(self):
        for row in FOLDERS:
            with self.subTest(folder=row["name"]):
                with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
                    folder = os.path.join(scratch, GAME_FOLDER_NAME)
                    lay_out_good_install(folder)
                    for change in row["changes"]:
                        change(folder)
                    findings = self.check(folder)
                codes = [finding["code"] for finding in findings]
                self.assert_worst_first(findings)
                if "first" in row:
                    self.assertEqual(codes[0], row["first"], codes)
                if row.get("exact"):
                    self.assertEqual(codes, row["gives"])
                for code in row["gives"]:
                    self.assertIn(code, codes)
                for code in row.get("never", []):
                    self.assertNotIn(code, codes)
                for code, words in row.get("words", {}).items():
                    finding = self.first_of(findings, lambda f: f["code"] == code,
                                            f"no {code} finding to hold {words!r}: {codes}")
                    for expected in words if isinstance(words, list) else [words]:
                        self.assertIn(expected, finding["message"] + " " + finding["path"])
                ticked = {finding["code"]: finding["ticked"] for finding in findings}
                for code in row.get("good", []):
                    self.assertIs(ticked.get(code), True, code)
                for code in row.get("not_good", []):
                    self.assertIs(ticked.get(code), False, code)

    def test_check_again_stands_by_the_findings_that_say_so_and_chooses_the_folder_once_more(self):
        # The folder input's files are those of the moment it was chosen:
        # checking again is choosing the folder once more.
        spy = ("window.chooserOpened = 0; const click = HTMLInputElement.prototype.click;"
               "HTMLInputElement.prototype.click = function () {"
               " if (this.id === 'game-folder-input') { window.chooserOpened++; return; }"
               " return click.apply(this, arguments); };")
        rows = [("no logs yet", [remove("asiloader.log"), remove("ScriptHookV.log")], "no-logs-yet"),
                ("logs older than the plug-in", [age("asiloader.log", 7200), age("ScriptHookV.log", 7200)],
                 "logs-older-than-plugin"),
                ("a complete install", [], None)]
        for name, changes, says in rows:
            with self.subTest(folder=name):
                with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
                    folder = os.path.join(scratch, GAME_FOLDER_NAME)
                    lay_out_good_install(folder)
                    for change in changes:
                        change(folder)
                    findings = self.check(folder, spy)
                again = self.driver.find_element(By.ID, "folder-again")
                if says is None:
                    self.assertFalse(any("check again" in f["message"] for f in findings), findings)
                    self.assertFalse(again.is_displayed())
                    continue
                self.assertIn("then check again", self.first_of(findings, lambda f: f["code"] == says, says)["message"])
                self.assertTrue(again.is_displayed())
                self.assertEqual(again.text, "check again (choose the game folder once more)")
                again.click()
                self.wait_for(lambda: self.js("return window.chooserOpened;") == 1, "the folder chooser never opened")
                self.set_control("language", "de")
                self.assertEqual(again.text, "erneut prüfen (den Spielordner noch einmal auswählen)")
                self.set_control("language", "en")

    def test_the_zip_folder_finding_says_what_to_do_in_steps(self):
        with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
            folder = os.path.join(scratch, "Tallowmark-1.1.0")
            lay_out_good_install(folder)
            for change in [remove("GTA5.exe"), write_bytes("Tallowmark-setup.html", b"<html></html>")]:
                change(folder)
            self.check(folder)
        item = self.driver.find_element(By.CSS_SELECTOR, '#folder-findings li[data-code="not-game-folder"]')
        steps = [step.text for step in item.find_elements(By.CSS_SELECTOR, "ol > li")]
        self.assertEqual(len(steps), 3, item.text)
        self.assertIn('Copy Tallowmark.asi, the battery_textures folder and Tallowmark.xml from "Tallowmark-1.1.0"',
                      steps[0])
        self.assertIn("GTA5_Enhanced.exe", steps[1])
        self.assertEqual(steps[2], "Check that folder here.")
        folders = item.find_element(By.CSS_SELECTOR, "p").text.split("\n")
        self.assertIn("GTA V Legacy, Epic: C:\\Program Files\\Epic Games\\GTAV", folders)
        for line in item.text.split("\n"):
            self.assertLess(len(line), 200, line)

    def test_the_page_says_where_to_ask_for_help_and_names_no_address_of_its_own(self):
        self.open_page()
        help_line = self.driver.find_element(By.ID, "folder-help")
        self.assertTrue(help_line.is_displayed())
        self.assertIn("Ask where you downloaded Tallowmark", help_line.text)
        # A build given no page for questions names none.
        self.assertFalse(self.driver.find_element(By.ID, "folder-help-page").is_displayed())
        self.assertNotIn("http", help_line.text)
        self.assertNotIn("www.", help_line.text)
        self.assertEqual(self.js("return JSON.parse(document.getElementById('page-data').textContent).helpPage;"), "")

    def test_all_good_names_the_show_key_in_use_after_it_changed(self):
        with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
            folder = os.path.join(scratch, GAME_FOLDER_NAME)
            lay_out_good_install(folder)
            findings = self.check(folder)
        good = self.driver.find_element(By.CSS_SELECTOR, '#folder-findings li[data-code="all-good"]')
        self.assertIn("F3", good.text)
        self.assertIn("all-good", [f["code"] for f in findings])
        self.set_control("key-list", 0x77)
        good = self.driver.find_element(By.CSS_SELECTOR, '#folder-findings li[data-code="all-good"]')
        self.assertIn("F8", good.text)
        self.assertNotIn("F3", good.text)
        report = self.js_async("return await window.tallowmark.folderReport();")
        good = self.first_of(report["findings"], lambda f: f["code"] == "all-good",
                             f"the report lost all-good: {report['findings']}")
        self.assertIn("F8", good["message"])

    def test_the_report_for_a_help_thread_holds_the_versions_and_the_findings_and_no_user_name(self):
        with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
            folder = os.path.join(scratch, GAME_FOLDER_NAME)
            lay_out_good_install(folder)
            log("ScriptHookV.log", HOOK_RUNNING + [CRASH])(folder)
            findings = self.check(folder)
        text = self.js_async("return (await window.tallowmark.folderReport()).text;")
        self.assertTrue(any("Marta Kowalska" in line for line in LOADER_LOADED), "the log names a user")
        self.assertNotIn("Marta", text)
        self.assertIn("C:\\Users\\<user>\\Games", text)
        for words in ["GTA V Legacy, GTA5.exe 1.0.3258.0", "v1.0.3258.0", "dinput8.dll", CRASH[11:],
                      '"Tallowmark.asi" => 00007FFA83A40000']:
            self.assertIn(words, text)
        self.assertNotIn("OtherMod", text)
        for finding in findings:
            self.assertIn(f"{finding['code']} (", text)
            self.assertIn(finding["message"], text)
        # The button copies it, or, where the browser will not, shows it to select.
        copy = self.driver.find_element(By.ID, "folder-copy")
        self.assertTrue(copy.is_displayed())
        # Headless Chromium lets a page write the clipboard; reading it back
        # here needs the permission a player never has to give.
        self.driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        copy.click()
        self.wait_for(lambda: self.text("folder-copy-status"), "copying said nothing")
        shown = self.driver.find_element(By.ID, "folder-report-text")
        if shown.is_displayed():
            self.assertEqual(shown.get_attribute("value"), text)
        else:
            self.assertEqual(self.js_async("return await navigator.clipboard.readText();"), text)

    def test_big_files_are_read_only_in_slices_and_logs_only_at_head_and_tail(self):
        # A log of 1 MB: the first 4 KB hold the start and the registering;
        # the launch line lies in the middle, which the page does not read,
        # or in the last 256 KB, which it does.
        head, tail = 4096, 256 * 1024
        log_size = 1024 * 1024
        filler = "[12:00:11] CORE: waiting for the game\r\n"

        def big_log(launch_at):
            text = log_text([hook_header()] + HOOK_STARTED)
            while len(text) < launch_at:
                text += filler
            text += HOOK_LAUNCH + "\r\n"
            while len(text) < log_size:
                text += filler
            return text.encode("ascii")

        rows = [("the launch in the middle", big_log(log_size // 2), "hook-registered-only", "hook-running"),
                ("the launch in the last 256 KB", big_log(log_size - 100 * 1024), "hook-running",
                 "hook-registered-only")]
        # Notes which bytes of which file the page takes, by every way a page
        # can read a File; a slice remembers the file and offset it came from.
        recorder = """
            window.readsSeen = [];
            const origin = (blob) => blob.sliceOf || {file: blob instanceof File ? blob.name : null, offset: 0};
            const note = (how, blob) => { const o = origin(blob);
                window.readsSeen.push({how, file: o.file, start: o.offset, end: o.offset + blob.size}); };
            const slice = Blob.prototype.slice;
            Blob.prototype.slice = function (start, end) {
                const part = slice.apply(this, arguments);
                const size = this.size;
                const at = (v, d) => v === undefined ? d : v < 0 ? Math.max(size + v, 0) : Math.min(v, size);
                const o = origin(this);
                part.sliceOf = {file: o.file, offset: o.offset + at(start, 0)};
                return part;
            };
            for (const type of [Blob, File]) {
                for (const method of ["arrayBuffer", "text", "stream", "bytes"]) {
                    if (!Object.prototype.hasOwnProperty.call(type.prototype, method)) continue;
                    const read = type.prototype[method];
                    type.prototype[method] = function () { note(method, this); return read.apply(this, arguments); };
                }
            }
            for (const method of ["readAsArrayBuffer", "readAsText", "readAsDataURL", "readAsBinaryString"]) {
                const read = FileReader.prototype[method];
                FileReader.prototype[method] = function (blob) {
                    note(method, blob);
                    return read.apply(this, arguments);
                };
            }
            const bitmap = window.createImageBitmap;
            window.createImageBitmap = function (source) {
                if (source instanceof Blob) note("createImageBitmap", source);
                return bitmap.apply(this, arguments);
            };
            const objectUrl = URL.createObjectURL;
            URL.createObjectURL = function (blob) {
                if (blob instanceof Blob) note("createObjectURL", blob);
                return objectUrl.apply(this, arguments);
            };
        """
        exe_size = 40 * 1024 * 1024
        for name, log_bytes, seen, unseen in rows:
            with self.subTest(log=name):
                with tempfile.TemporaryDirectory(prefix="tallowmark-game-") as scratch:
                    folder = os.path.join(scratch, GAME_FOLDER_NAME)
                    lay_out_good_install(folder)
                    # The real exe's version resource lies in its first bytes;
                    # the rest is padding up to a size no page should read whole.
                    with open(os.path.join(folder, "GTA5.exe"), "ab") as file:
                        file.truncate(exe_size)
                    with open(os.path.join(folder, "x64a.rpf"), "wb") as file:
                        file.write(b"RPF7" + bytes(2 * 1024 * 1024 - 4))
                    write_bytes("ScriptHookV.log", log_bytes)(folder)
                    findings = self.check(folder, recorder)
                codes = [finding["code"] for finding in findings]
                self.assertIn(seen, codes)
                self.assertNotIn(unseen, codes)
                # The version was found in the slices read.
                self.assertNotIn("game-version-unknown", codes)
                reads = self.js("return window.readsSeen;")
                exe_reads = [r for r in reads if r["file"] == "GTA5.exe"]
                self.assertTrue(exe_reads, "GTA5.exe was never read")
                for read in exe_reads:
                    self.assertLess(read["end"] - read["start"], exe_size, read)
                    self.assertLessEqual(read["end"] - read["start"], 1024 * 1024 + 4096, read)
                self.assertEqual([r for r in reads if r["file"] == "x64a.rpf"], [])
                log_reads = [r for r in reads if r["file"] == "ScriptHookV.log"]
                self.assertTrue(log_reads, "the log was never read")
                for read in log_reads:
                    in_head = read["end"] <= head
                    in_tail = read["start"] >= len(log_bytes) - tail
                    self.assertTrue(in_head or in_tail, read)


# --- the directory picker and Save, over http://127.0.0.1 ----------------------


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass

    def do_GET(self):
        if self.path == "/favicon.ico":  # asked for by the browser; none is no error
            self.send_response(204)
            self.end_headers()
            return
        super().do_GET()


# The files of a complete install, relative to the game folder, in the order
# they are written (the logs last, so that they are newer than the plug-in).
def install_files(folder):
    names = []
    for directory, _, files in os.walk(folder):
        for name in files:
            names.append(os.path.relpath(os.path.join(directory, name), folder).replace(os.sep, "/"))
    return sorted(names, key=lambda name: (name.endswith(".log"), name))


# Fills the origin-private folder named args[0] anew with the served files
# args[1] from game/, keeps its handle as window.gameFolder and makes the
# directory picker answer with it.
FILL_PRIVATE_FOLDER = """
    const [name, files] = args;
    const root = await navigator.storage.getDirectory();
    await root.removeEntry(name, {recursive: true}).catch(() => {});
    const folder = await root.getDirectoryHandle(name, {create: true});
    for (const path of files) {
        const parts = path.split("/");
        let directory = folder;
        for (const part of parts.slice(0, -1)) directory = await directory.getDirectoryHandle(part, {create: true});
        const response = await fetch("game/" + path.split("/").map(encodeURIComponent).join("/"));
        if (!response.ok) throw new Error(path + ": " + response.status);
        const writable = await (await directory.getFileHandle(parts[parts.length - 1], {create: true}))
            .createWritable();
        await writable.write(await response.arrayBuffer());
        await writable.close();
    }
    window.gameFolder = folder;
    window.showDirectoryPicker = async () => folder;
"""

# The names in the picked folder and each file's bytes, in base64.
READ_PRIVATE_FOLDER = """
    const files = {};
    for await (const [name, entry] of window.gameFolder.entries()) {
        if (entry.kind !== "file") { files[name] = null; continue; }
        const bytes = new Uint8Array(await (await entry.getFile()).arrayBuffer());
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        files[name] = btoa(text);
    }
    return files;
"""

# A settings file of the player's own, unlike anything the page writes.
OWN_SETTINGS = (b"<SETTINGS><SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY><SIZE_X>0.05</SIZE_X>"
                b"<SIZE_Y>0.09</SIZE_Y><POS_X>0.5</POS_X><POS_Y>0.08</POS_Y></SETTINGS>\r\n")


class PickedGameFolder(BrowserCase):
    # Only the test's own server on 127.0.0.1 is reachable.
    reach = "127.0.0.1"
    offline = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        served = os.path.join(cls.scratch, "served")
        game = os.path.join(served, "game")
        lay_out_good_install(game)
        with open(os.path.join(game, "Tallowmark.xml"), "wb") as file:
            file.write(OWN_SETTINGS)
        cls.game_files = install_files(game)
        shutil.copyfile(PAGE, os.path.join(served, "Tallowmark-setup.html"))
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                     functools.partial(QuietHandler, directory=served))
        cls.server_thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.server_thread.start()
        cls.page = f"http://127.0.0.1:{cls.server.server_address[1]}/Tallowmark-setup.html"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.server_thread.join()
        super().tearDownClass()

    def pick(self, name, files):
        """Opens a private folder of `files` through the directory picker."""
        self.js_async(FILL_PRIVATE_FOLDER, name, files)
        pick = self.driver.find_element(By.ID, "game-folder-pick")
        self.assertTrue(pick.is_displayed(), "no picker button where the browser has the picker")
        pick.click()
        return self.checked_folder_report()

    def folder_files(self):
        return {name: None if data is None else base64.b64decode(data)
                for name, data in self.js_async(READ_PRIVATE_FOLDER).items()}

    def save(self):
        """Clicks Save and returns what the page says of it, once it has said it."""
        self.js("document.getElementById('save-status').textContent = '';")
        self.driver.find_element(By.ID, "save").click()
        self.wait_for(lambda: self.text("save-status"), "Save said nothing")
        return self.text("save-status")

    def file_text(self):
        return self.js("return window.tallowmark.fileText();").encode("utf-8")

    def test_picked_folder_opens_its_settings_and_save_keeps_every_old_file(self):
        self.open_page()
        codes = [finding["code"] for finding in self.pick(GAME_FOLDER_NAME, self.game_files)]
        self.assertEqual(codes, GOOD)
        # The folder's own settings file is open in section 1.
        self.assertIn(f"Tallowmark.xml in {GAME_FOLDER_NAME}", self.text("file-status"))
        self.assertTrue(self.js("return window.tallowmark.settings().posX === Math.fround(0.5);"))
        self.assertIn(GAME_FOLDER_NAME, self.text("save"))
        before = self.folder_files()
        self.assertEqual(before["Tallowmark.xml"], OWN_SETTINGS)

        # The first save keeps the player's file, byte for byte, as .bak.
        first = self.file_text()
        self.assertNotEqual(first, OWN_SETTINGS)
        status = self.save()
        self.assertIn(f"Saved {GAME_FOLDER_NAME}\\Tallowmark.xml", status)
        self.assertIn("Tallowmark.xml.bak", status)
        after = self.folder_files()
        self.assertEqual(after["Tallowmark.xml"], first)
        self.assertEqual(after["Tallowmark.xml.bak"], OWN_SETTINGS)
        self.assertEqual(set(after), set(before) | {"Tallowmark.xml.bak"})
        self.assertEqual({k: v for k, v in after.items() if not k.startswith("Tallowmark.xml")},
                         {k: v for k, v in before.items() if not k.startswith("Tallowmark.xml")})

        # A second save with other settings: .bak holds other bytes and stays
        # as it is; the first save's output goes to .bak-2.
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.25)});")
        second = self.file_text()
        self.assertNotEqual(second, first)
        status = self.save()
        self.assertIn("Tallowmark.xml.bak-2", status)
        after = self.folder_files()
        self.assertEqual(after["Tallowmark.xml"], second)
        self.assertEqual(after["Tallowmark.xml.bak"], OWN_SETTINGS)
        self.assertEqual(after["Tallowmark.xml.bak-2"], first)

        # The same settings again: the file already holds them; nothing is written.
        status = self.save()
        self.assertIn("already holds", status)
        self.assertEqual(self.folder_files(), after)

        # Back to the first save's settings: neither backup holds the file
        # replaced now, so it goes to .bak-3.
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.5)});")
        self.assertEqual(self.file_text(), first)
        status = self.save()
        self.assertIn("Tallowmark.xml.bak-3", status)
        after = self.folder_files()
        self.assertEqual(after["Tallowmark.xml"], first)
        self.assertEqual(after["Tallowmark.xml.bak-3"], second)

        # And once more to the second: .bak-2 already holds the file replaced
        # now, so it serves as the backup and no new one is made.
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.25)});")
        status = self.save()
        self.assertIn("Tallowmark.xml.bak-2", status)
        final = self.folder_files()
        self.assertEqual(final["Tallowmark.xml"], second)
        self.assertEqual({k: v for k, v in final.items() if k != "Tallowmark.xml"},
                         {k: v for k, v in after.items() if k != "Tallowmark.xml"})

    def test_save_into_the_folder_checks_it_again_and_the_old_files_finding_goes(self):
        self.open_page()
        broken = OWN_SETTINGS.replace(b"<SIZE_X>0.05</SIZE_X>", b"<SIZE_X>0</SIZE_X>")
        self.js_async(FILL_PRIVATE_FOLDER, "saved", self.game_files)
        self.js_async("const [bytes] = args; const file = await window.gameFolder.getFileHandle('Tallowmark.xml');"
                      "const w = await file.createWritable(); await w.write(new Uint8Array(bytes)); await w.close();",
                      list(broken))
        self.driver.find_element(By.ID, "game-folder-pick").click()
        codes = [f["code"] for f in self.checked_folder_report()]
        self.assertIn("settings-problem", codes)
        self.js("window.tallowmark.setSettings({sizeX: Math.fround(0.05)});")
        self.assertIn("Saved saved\\Tallowmark.xml", self.save())
        self.wait_for(lambda: "after saving" in self.text("folder-status"), "the folder was not checked again")
        codes = [f["code"] for f in self.checked_folder_report()]
        self.assertNotIn("settings-problem", codes)
        self.assertIn("all-good", codes)
        status = self.text("folder-status")
        self.assertIn("Checked saved again, after saving Tallowmark.xml into it", status)
        self.assertNotIn("in place of your changes", status)
        # The page shows the values saved, not the folder's file read over them.
        self.assertTrue(self.js("return window.tallowmark.settings().sizeX === Math.fround(0.05);"))

    def test_save_downloads_when_the_picked_folder_holds_no_game(self):
        self.open_page()
        codes = [finding["code"] for finding in self.pick("Documents", ["Tallowmark.xml"])]
        self.assertEqual(codes, ["not-game-folder"])
        before = self.folder_files()
        status = self.save()
        self.assertNotIn("Saved", status)
        self.assertIn("Downloaded", status)
        self.wait_for(lambda: os.path.exists(os.path.join(self.downloads, "Tallowmark.xml")), "no download")
        with open(os.path.join(self.downloads, "Tallowmark.xml"), "rb") as file:
            self.assertEqual(file.read(), self.file_text())
        # Nothing was written into the folder.
        self.assertEqual(self.folder_files(), before)

    def test_the_page_says_it_is_reading_until_the_findings_show_and_checks_the_picked_folder_again(self):
        self.open_page()
        self.js_async(FILL_PRIVATE_FOLDER, "again", self.game_files)
        # The picker stays open until the test lets it answer.
        self.js("window.answerPicker = null; const folder = window.gameFolder;"
                "window.showDirectoryPicker = () => new Promise((resolve) => {"
                " window.answerPicker = () => resolve(folder); });")
        self.assertFalse(self.driver.find_element(By.ID, "folder-again").is_displayed())
        self.driver.find_element(By.ID, "game-folder-pick").click()
        self.wait_for(lambda: self.js("return window.answerPicker !== null;"), "the picker never opened")
        self.assertIn("Reading the folder", self.text("folder-status"))
        self.js("window.answerPicker();")
        self.assertEqual([f["code"] for f in self.checked_folder_report()], GOOD)
        # Changed on disk, checked again without a new pick.
        self.js_async("await window.gameFolder.removeEntry('Tallowmark.asi');")
        self.js("window.showDirectoryPicker = () => { throw new Error('no new pick'); };")
        again = self.driver.find_element(By.ID, "folder-again")
        self.assertTrue(again.is_displayed())
        again.click()
        self.wait_for(lambda: "plugin-missing" in [f["code"] for f in self.js_async(
            "return (await window.tallowmark.folderReport()).findings;")], "the second check did not see the change")
        self.assertIn("again", self.text("save"))

    def test_a_cancelled_picker_says_no_folder_was_opened(self):
        self.open_page()
        self.js("window.showDirectoryPicker = async () => {"
                " throw new DOMException('The user aborted a request.', 'AbortError'); };")
        self.driver.find_element(By.ID, "game-folder-pick").click()
        self.wait_for(lambda: "No folder was opened" in self.text("folder-status"), "no word of the refusal")
        self.assertIn('"choose the game folder"', self.text("folder-status"))
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#folder-findings > li"), [])
        self.assertEqual(self.text("save"), "download Tallowmark.xml")


if __name__ == "__main__":
    unittest.main()
