#!/usr/bin/env python3
"""scripts/check_layers.py on a small tree: every include against the layers is listed, each once,
and nothing else."""

import os
import subprocess
import sys
import tempfile

# file -> its includes; the comment says whether the checker must list the line.
TREE = {
    "text/sjis.h": [],
    "text/lines.h": ['"text/sjis.h"',           # same layer
                     '"settings/typ_ini.h"'],   # LISTED: text/ stands below settings/
    "settings/typ_ini.h": ['"text/sjis.h"'],
    "engine/run.h": ['"engine/sql/cut.h"', '"settings/typ_ini.h"'],
    "engine/sql/cut.h": ['"engine/sql/words.h"',
                         '"engine/lines/pad.h"'],  # LISTED: a loop with engine/lines/
    "engine/sql/words.h": ['"tests/support/fake.h"'],  # LISTED: no product file
    "engine/lines/pad.h": ['"engine/sql/words.h"'],    # LISTED: the other half of the loop
    "ui/win/dpi.h": ['"ui/form.h"'],            # LISTED: ui/win/ stands below ui/
    "ui/form.h": ['"ui/win/dpi.h"', '"missing.h"'],  # LISTED (the second): no file
    "ui/res/app.rc": ['"ids.h"'],               # beside the including file
    "ui/res/ids.h": [],
    "app/main.cpp": ['"ui/form.h"', '"cli/run.h"'],  # LISTED (the second): side by side
    "cli/run.h": ['"engine/run.h"'],
    "tools/gen.cpp": [],                        # LISTED: no layer names tools/
    "tests/support/fake.h": ['"app/main.cpp"',  # tests include anything
                             '"tests/gone.h"'],  # LISTED: but it must exist
}
LISTED = {"text/lines.h:2", "engine/sql/cut.h:2", "engine/sql/words.h:1", "engine/lines/pad.h:1",
          "ui/win/dpi.h:1", "ui/form.h:2", "app/main.cpp:2", "tools/gen.cpp",
          "tests/support/fake.h:2"}


def main():
    checker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                           "check_layers.py")
    with tempfile.TemporaryDirectory() as root:
        for path, includes in TREE.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write("".join(f"#include {inc}\n" for inc in includes))
        run = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    listed = [line.split(": ", 1)[0] for line in run.stdout.splitlines()]
    problems = []
    if run.returncode != 1:
        problems.append(f"exit status {run.returncode}, want 1")
    if sorted(listed) != sorted(LISTED):
        problems.append(f"listed {sorted(listed)}\n   want {sorted(LISTED)}")
    for p in problems:
        print(p)
    if not problems:
        print(run.stdout, end="")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
