#!/usr/bin/env python3
"""Replays a recorded session with `scenario_tool lsp` and compares what the
server says with what was recorded.

    run_transcript.py SCENARIO_TOOL NAME.in [--update]

NAME.in holds what the editor sends, one item a line:
  {json}          a message, framed with its Content-Length
  RAW text        bytes as they are (Python escapes: \\r\\n, \\xff), no framing
  BODY text       bytes as they are (the same escapes), framed with their length
  OPEN_BIG n      didOpen of a run text of n megabytes (version 1)
  # ...           a comment; blank lines are skipped
${ROOT} stands for the file URI of a fresh folder holding the built-in texts
(scenario_tool texts), ${LINE_TEXT} and ${RUN_TEXT} for their contents as
JSON strings. NAME.out holds the server's messages, one JSON a line, with
${ROOT} for that folder, then "exit N" with the status the server ended
with. The server runs with a long debounce, so that diagnostics are
published when "shutdown" comes: the order of the messages is then that of
the input alone. Where the session wrote the built-in scenario's view page
(the temporary folder is that folder), "view page written" comes before
the exit line. --update writes NAME.out from this run.
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import urllib.parse


def frame(body: bytes) -> bytes:
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def big_run_text(megabytes: int) -> str:
    line = "[generale]\r\n"
    row = "velocit\u00e0, 1000, 100\r\n"
    return line + row * (megabytes * 1024 * 1024 // len(row))


def session_bytes(script: str, substitutions: dict) -> bytes:
    out = bytearray()
    for line in script.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        for key, value in substitutions.items():
            line = line.replace(key, value)
        if line.startswith("RAW "):
            out += line[4:].encode("latin-1").decode("unicode_escape").encode("latin-1")
        elif line.startswith("BODY "):
            out += frame(line[5:].encode("latin-1").decode("unicode_escape").encode("latin-1"))
        elif line.startswith("OPEN_BIG "):
            megabytes = int(line.split()[1])
            uri = substitutions["${ROOT}"] + "/Grande_1-.txt"
            message = {"jsonrpc": "2.0", "method": "textDocument/didOpen",
                       "params": {"textDocument": {"uri": uri, "languageId": "scenario",
                                                   "version": 1,
                                                   "text": big_run_text(megabytes)}}}
            out += frame(json.dumps(message, ensure_ascii=False).encode("utf-8"))
        else:
            json.loads(line)  # the transcript itself must be valid
            out += frame(line.encode("utf-8"))
    return bytes(out)


def messages_of(stream: bytes) -> list:
    messages = []
    while stream:
        header, _, rest = stream.partition(b"\r\n\r\n")
        assert header.startswith(b"Content-Length: "), header[:80]
        length = int(header[len(b"Content-Length: "):])
        messages.append(json.loads(rest[:length].decode("utf-8")))
        stream = rest[length:]
    return messages


def main() -> int:
    tool, script_path = sys.argv[1], pathlib.Path(sys.argv[2])
    update = "--update" in sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        folder = os.path.realpath(folder)
        subprocess.run([tool, "texts", folder], check=True, capture_output=True)
        root = "file://" + urllib.parse.quote(folder)
        texts = {}
        for key, name in (("${LINE_TEXT}", "Velbrio_Dolvena_linea.txt"),
                          ("${RUN_TEXT}", "Velbrio_Dolvena_30527-.txt")):
            content = pathlib.Path(folder, name).read_bytes().decode("cp1252")
            texts[key] = json.dumps(content, ensure_ascii=False)[1:-1]
        substitutions = {"${ROOT}": root, **texts}
        session = session_bytes(script_path.read_text(encoding="utf-8"), substitutions)
        # The view page goes to the temporary folder: this one.
        environment = dict(os.environ, TMPDIR=folder)
        run = subprocess.run([tool, "lsp", "--debounce", "600000"], input=session,
                             capture_output=True, timeout=300, env=environment)
        page = pathlib.Path(folder, "scenario_tool", "Velbrio_Dolvena_30527.html")
        page_written = page.exists() and b"<html" in page.read_bytes()[:2000].lower()
    got = [json.dumps(m, ensure_ascii=False, sort_keys=True).replace(root, "${ROOT}")
           for m in messages_of(run.stdout)]
    if page_written:
        got.append("view page written")
    got.append("exit %d" % run.returncode)
    expected_path = script_path.with_suffix(".out")
    if update:
        expected_path.write_text("\n".join(got) + "\n", encoding="utf-8")
        return 0
    expected = expected_path.read_text(encoding="utf-8").splitlines()
    normalized = []
    for line in expected:
        if line.startswith("exit ") or line == "view page written":
            normalized.append(line)
        else:
            normalized.append(json.dumps(json.loads(line), ensure_ascii=False, sort_keys=True))
    if got == normalized:
        print("%s: %d messages as recorded" % (script_path.name, len(got) - 1))
        return 0
    print("%s: the server said something else" % script_path.name)
    for i in range(max(len(got), len(normalized))):
        want = normalized[i] if i < len(normalized) else "(nothing)"
        have = got[i] if i < len(got) else "(nothing)"
        if want != have:
            print("message %d\n  expected: %s\n  got:      %s" % (i + 1, want[:2000], have[:2000]))
    print(run.stderr.decode("utf-8", "replace")[-2000:])
    return 1


if __name__ == "__main__":
    sys.exit(main())
