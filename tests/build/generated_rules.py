#!/usr/bin/python3
"""Every file the build generates has exactly one rule that writes it.

Configures the source tree into scratch build trees, one per generator the
project supports, and reads what the generators wrote:

- Unix Makefiles: a custom command's rule is copied into the build.make of
  every target that lists its output, and a parallel build then runs it
  twice into one file at once. A rule with a recipe in two build.make files
  is the fault.
- Ninja: ninja itself refuses a manifest in which two build statements have
  one output; `ninja -t targets` reads the whole manifest.

Exit status 0 when every generated file has one rule; otherwise each such
file is printed with the targets that hold a rule for it.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys

RULE = re.compile(r"^([^\s#.%$][^:=]*?)\s*:(?!=)")


def recipe_targets(build_make):
    """The targets of the rules in a build.make that have a recipe."""
    targets = set()
    pending = []
    with open(build_make, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("\t"):
                targets.update(pending)
                continue
            pending = []
            match = RULE.match(line)
            if match:
                pending = match.group(1).split()
    return targets


def makefile_duplicates(tree):
    holders = collections.defaultdict(set)
    for folder, _, files in os.walk(tree):
        if "build.make" in files:
            path = os.path.join(folder, "build.make")
            target = os.path.relpath(folder, tree)
            for output in recipe_targets(path):
                holders[output].add(target)
    return {out: sorted(t) for out, t in holders.items() if len(t) > 1}


def configure(args, generator, tree):
    shutil.rmtree(tree, ignore_errors=True)
    command = [args.cmake, "-S", args.source, "-B", tree, "-G", generator,
               "-DKVO_BUILD_FUZZ=OFF"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.stdout.write(done.stdout + done.stderr)
        raise SystemExit(f"configuring with {generator} failed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True, help="scratch folder for the build trees")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--ninja", default=shutil.which("ninja") or "ninja")
    args = parser.parse_args()
    faults = 0

    tree = os.path.join(args.work, "make")
    configure(args, "Unix Makefiles", tree)
    duplicates = makefile_duplicates(tree)
    for output, targets in sorted(duplicates.items()):
        print(f"Unix Makefiles: {output} is written by the rules of {', '.join(targets)}")
        faults += 1

    tree = os.path.join(args.work, "ninja")
    configure(args, "Ninja", tree)
    read = subprocess.run([args.ninja, "-C", tree, "-t", "targets", "all"],
                          capture_output=True, text=True)
    if read.returncode != 0:
        print("Ninja refuses the manifest:\n" + read.stdout + read.stderr)
        faults += 1

    if faults == 0:
        shutil.rmtree(args.work, ignore_errors=True)
        print("every generated file has one rule (Unix Makefiles, Ninja)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
