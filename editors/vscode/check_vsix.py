#!/usr/bin/env python3
"""Checks that a .vsix holds what the extension needs on its platform: the
manifest with both languages, their grammars and the Windows-1252 default,
the client and vscode-languageclient, and the scenario_tool of that
platform (an ELF program, executable, for linux-x64; a PE one for
win32-x64) that starts with `lsp`.

    check_vsix.py FILE.vsix linux-x64|win32-x64
"""
import json
import re
import stat
import sys
import zipfile


def main():
    vsix, platform = sys.argv[1], sys.argv[2]
    problems = []
    with zipfile.ZipFile(vsix) as archive:
        names = set(archive.namelist())

        def need(name):
            if name not in names:
                problems.append(f"{name} missing")
                return False
            return True

        manifest = archive.read("extension.vsixmanifest").decode("utf-8")
        if f'TargetPlatform="{platform}"' not in manifest:
            problems.append(f"extension.vsixmanifest is not for {platform}")

        package = json.loads(archive.read("extension/package.json"))
        contributes = package["contributes"]
        patterns = {l["id"]: l["filenamePatterns"] for l in contributes["languages"]}
        if patterns != {"scenario-line": ["*_linea.txt"], "scenario-run": ["*-.txt"]}:
            problems.append(f"languages by file name: {patterns}")
        for language in patterns:
            defaults = contributes["configurationDefaults"].get(f"[{language}]", {})
            if defaults.get("files.encoding") != "windows1252":
                problems.append(f"{language} is not Windows-1252 by default: {defaults}")
        for grammar in contributes["grammars"]:
            path = "extension/" + grammar["path"].removeprefix("./")
            if need(path):
                scope = json.loads(archive.read(path))["scopeName"]
                if scope != grammar["scopeName"]:
                    problems.append(f"{path} has scope {scope}, not {grammar['scopeName']}")
        for setting in ("scenarioTool.server.path", "scenarioTool.inlayHints.enabled"):
            if setting not in contributes["configuration"]["properties"]:
                problems.append(f"setting {setting} missing")

        main_script = "extension/" + package["main"].removeprefix("./")
        if need(main_script):
            client = archive.read(main_script).decode("utf-8")
            if "vscode-languageclient" not in client or "'lsp'" not in client:
                problems.append(f"{main_script} does not start scenario_tool lsp")
        need("extension/node_modules/vscode-languageclient/node.js")
        need("extension/language-configuration.json")
        leaked = [n for n in names if re.match(r"extension/node_modules/(@vscode/vsce|vscode-tmgrammar-test)/", n)]
        if leaked:
            problems.append(f"development modules packaged: {leaked[:3]}")

        server = "extension/server/" + ("scenario_tool.exe" if platform.startswith("win32") else "scenario_tool")
        others = [n for n in names if n.startswith("extension/server/") and n != server]
        if others:
            problems.append(f"a server of another platform packaged: {others}")
        if need(server):
            head = archive.read(server)[:4]
            expected = b"MZ" if platform.startswith("win32") else b"\x7fELF"
            if not head.startswith(expected):
                problems.append(f"{server} is not a {platform} program")
            mode = archive.getinfo(server).external_attr >> 16
            if platform.startswith("linux") and not mode & stat.S_IXUSR:
                problems.append(f"{server} is not executable (mode {oct(mode)})")

    for problem in problems:
        print(f"{vsix}: {problem}")
    if problems:
        return 1
    print(f"{vsix}: grammars, client, encoding default and the {platform} server are there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
