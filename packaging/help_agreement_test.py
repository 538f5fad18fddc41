#!/usr/bin/env python3
"""The manual page and the bash completion offer exactly the commands and
the options `scenario_tool --help` lists for each command, so neither can
drift from the tool.

    help_agreement_test.py SCENARIO_TOOL MANUAL_PAGE COMPLETION
"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[a-z][a-z-]*)")


def help_usage(tool):
    """{command: options} from the usage lines of --help: a line
    "  scenario_tool COMMAND ..." and the lines that continue it."""
    text = subprocess.run([tool, "--help"], check=True, capture_output=True, text=True).stdout
    usage, command = {}, None
    for line in text.splitlines():
        start = re.match(r"  scenario_tool (\S+)(.*)", line)
        if start:
            command = start.group(1)
            usage[command] = set(OPTION.findall(start.group(2)))
        elif command and re.match(r" {16}\S", line):
            usage[command] |= set(OPTION.findall(line))
        else:
            command = None
    return usage


def completion(script, words):
    """What the completion offers after `words` (the last one being typed)."""
    program = (
        f'source "{script}"; COMP_WORDS=({" ".join(map(repr, words))}); '
        f"COMP_CWORD={len(words) - 1}; _scenario_tool; "
        'printf "%s\\n" "${COMPREPLY[@]}"'
    )
    out = subprocess.run(["bash", "-c", program], check=True, capture_output=True, text=True)
    return {word for word in out.stdout.splitlines() if word}


def manual_commands(page):
    """{command: options} from the headings of the COMMANDS section."""
    roff = open(page, encoding="utf-8").read()
    section = roff.split(".SH COMMANDS", 1)[1].split("\n.SH ", 1)[0]
    found = {}
    for heading in re.findall(r"^\.TP\n(.*)$", section, re.M):
        plain = re.sub(r"\\f[BIR]", "", heading).replace("\\-", "-")
        name = plain.split()[0]
        found[name] = set(OPTION.findall(plain[len(name):]))
    options = roff.split(".SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
    for heading in re.findall(r"^\.TP\n(.*)$", options, re.M):
        for option in OPTION.findall(re.sub(r"\\f[BIR]", "", heading).replace("\\-", "-")):
            if option in ("--help", "--version"):
                found.setdefault(option, set())
    return found


def main():
    tool, page, script = sys.argv[1:4]
    usage = help_usage(tool)
    problems = []
    if len(usage) < 5:
        problems.append(f"--help lists too few commands to be read right: {sorted(usage)}")

    offered = completion(script, ["scenario_tool", ""])
    if offered != set(usage):
        problems.append(f"completion offers commands {sorted(offered)}, --help has {sorted(usage)}")
    for command, options in usage.items():
        offered = completion(script, ["scenario_tool", command, "-"])
        if offered != options:
            problems.append(f"completion of {command} offers {sorted(offered)}, --help has {sorted(options)}")

    manual = manual_commands(page)
    for command, options in usage.items():
        if command not in manual:
            problems.append(f"the manual page does not describe {command}")
        elif manual[command] != options:
            problems.append(f"the manual page gives {command} {sorted(manual[command])}, --help {sorted(options)}")
    for command in set(manual) - set(usage):
        problems.append(f"the manual page describes {command}, which --help does not list")

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(usage)} commands and their options agree with --help")
    return 0


if __name__ == "__main__":
    sys.exit(main())
