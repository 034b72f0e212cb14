#!/usr/bin/env python3
"""Times quillbox-cli's SQL operations on the inputs of make_inputs.py, and, side by side on the
same inputs, the SQL formatters a user might pick instead: sqlformat (Debian python3-sqlparse),
pg_format (Debian pgformatter) and the CLI of the npm package sql-formatter. Prints MB/s, peak
memory and the ratios, and checks that no formatter lost non-blank text.

The peers are installed on first use: apt-get (as root) and npm into QB_BENCH_DIR/npm, never into
the repository. QB_BENCH_TIMEOUT (seconds, default 120) bounds every run.

Usage: bench/bench.py [--cli PATH] [--no-peers] [--only NAME,...] [--runs N]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import threading
import time

import make_inputs

ROOT = make_inputs.ROOT
MB = make_inputs.MB

# (input, operation, extra settings)
OURS = [
    ("realistic-1mb", "indent-sql", []),
    ("realistic-10mb", "indent-sql", []),
    ("realistic-lf-1mb", "indent-sql", []),
    ("adv-quoted", "indent-sql", []),
    ("adv-group", "indent-sql", []),
    ("adv-nested", "indent-sql", []),
    ("adv-nested-bare", "indent-sql", ["--set", "IndentCnt=0"]),
    ("adv-no-keyword", "indent-sql", []),
    ("adv-in-list", "indent-sql", ["--set", "KyoseiKaigyo=1"]),
    ("tiny-items-10mb", "indent-sql", []),
    ("realistic-1mb", "plus-sql", []),
    ("realistic-10mb", "plus-sql", []),
    ("code-1mb", "minus-sql", []),
    ("code-10mb", "minus-sql", []),
    ("realistic-10mb", "plus-comment", []),
    ("realistic-10mb", "minus-comment", []),
    ("realistic-10mb", "connect", []),
    ("realistic-10mb", "pos-align", ["--set", "Pos=="]),
    ("realistic-10mb", "indent-plus-sql", []),
    ("ja-cp932-10mb", "plus-sql", ["--encoding", "cp932"]),
    ("ja-utf8-10mb", "plus-sql", ["--encoding", "utf-8"]),
    ("ja-cp932-10mb", "pos-align", ["--encoding", "cp932", "--set", "Pos=="]),
    ("ja-utf8-10mb", "pos-align", ["--encoding", "utf-8", "--set", "Pos=="]),
    ("ja-utf8-10mb", "indent-sql", ["--encoding", "utf-8"]),
]
# The line operations' yardstick: one pass over the bytes by a tool that does nothing more.
TR = ["tr", "a-z", "A-Z"]
PEER_INPUTS = ["realistic-1mb", "realistic-10mb", "adv-quoted", "adv-group", "adv-nested",
               "adv-nested-bare", "adv-no-keyword", "adv-in-list"]


TIME = "/usr/bin/time"


def run(cmd, stdin_path, stdout_path, timeout):
    """Runs cmd; returns (seconds, peak KB, exit status or None after a timeout).

    The peak is the command's own, measured by /usr/bin/time where it exists (a child forked from
    this script starts with the script's memory, so wait4 alone would report at least that)."""
    stats = stdout_path + ".time"
    timed = [TIME, "-f", "%M", "-o", stats] + cmd if os.path.exists(TIME) else cmd
    with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout:
        start = time.monotonic()
        proc = subprocess.Popen(timed, stdin=fin, stdout=fout, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        # A blocking wait (a wait with a timeout polls, which blurs short times).
        timer = threading.Timer(timeout, lambda: os.killpg(proc.pid, signal.SIGKILL))
        timer.start()
        status = proc.wait()
        seconds = time.monotonic() - start
        timed_out = not timer.is_alive()
        timer.cancel()
    if timed_out:
        return seconds, 0, None
    peak = 0
    if timed is not cmd:
        with open(stats) as f:
            lines = f.read().split()
        # time reports a signal first ("Command terminated by signal 11"), the figure last.
        peak = int(lines[-1]) if lines and lines[-1].isdigit() else 0
        if status != 0 and lines and "signal" in " ".join(lines):
            status = -int(lines[lines.index("signal") + 1]) if "signal" in lines else status
    return seconds, peak, status


def run_best(cmd, stdin_path, stdout_path, timeout, runs):
    """run() up to runs times: the fastest time and the highest peak, or the first failure."""
    best = None
    for _ in range(runs):
        seconds, peak, status = run(cmd, stdin_path, stdout_path, timeout)
        if status != 0:
            return seconds, peak, status
        best = (seconds, peak) if best is None else (min(best[0], seconds), max(best[1], peak))
    return best[0], best[1], 0


def visible(data):
    """Non-blank bytes, ASCII letters in upper case."""
    return bytes(b for b in data if b > 0x20).upper()


def text_check(input_path, output_path, ours):
    """'kept' when the output holds the input's non-blank text in order. Ours may drop the one
    final ";" and nothing else; a peer may add text (it may not drop any)."""
    with open(input_path, "rb") as f:
        want = visible(f.read())
    with open(output_path, "rb") as f:
        got = visible(f.read())
    if ours:
        if want.endswith(b";"):
            want = want[:-1]
        return "kept" if got == want else "CHANGED"
    it = iter(got)
    return "kept" if all(b in it for b in want) else "LOST TEXT"


def install_peers(cache):
    """The peers' commands (None where one cannot be had)."""
    def have(name):
        return shutil.which(name)
    if (not have("sqlformat") or not have("pg_format")) and os.geteuid() == 0:
        subprocess.run(["apt-get", "update", "-qq"], check=False)
        subprocess.run(["apt-get", "install", "-y", "-qq", "python3-sqlparse", "sqlformat",
                        "pgformatter"], check=False)
    npm_dir = os.path.join(cache, "npm")
    formatter = os.path.join(npm_dir, "node_modules", ".bin", "sql-formatter")
    if not os.path.exists(formatter) and have("npm"):
        os.makedirs(npm_dir, exist_ok=True)
        subprocess.run(["npm", "install", "--prefix", npm_dir, "--no-audit", "--no-fund",
                        "sql-formatter"], check=False, stdout=subprocess.DEVNULL)
    peers = {}
    if have("sqlformat"):
        peers["sqlformat"] = lambda path: ["sqlformat", "--reindent", path]
    if have("pg_format"):
        peers["pg_format"] = lambda path: ["pg_format", path]
    if os.path.exists(formatter):
        # Its default dialect rejects much of the corpus; the PostgreSQL one reads it.
        peers["sql-formatter"] = lambda path: [formatter, "-l", "postgresql", path]
    return peers


def report(rows):
    head = f"{'input':<16} {'tool':<44} {'MB':>6} {'sec':>8} {'MB/s':>8} {'peak MB':>8} " \
           f"{'peak/in':>7} {'out MB':>7}  text"
    print(head)
    print("-" * len(head))
    for r in rows:
        sec = "timeout" if r["status"] is None else f"{r['sec']:.3f}"
        rate = "" if r["status"] is None else f"{r['mb'] / r['sec']:.1f}"
        if r["status"] in (0, None):
            status = ""
        elif r["status"] < 0:
            status = f" CRASHED (signal {-r['status']})"
        else:
            status = f" FAILED (exit {r['status']})"
        print(f"{r['input']:<16} {r['tool']:<44} {r['mb']:>6.1f} {sec:>8} {rate:>8} "
              f"{r['peak'] / 1024:>8.1f} {r['peak'] / 1024 / r['mb']:>7.1f} {r['out'] / MB:>7.1f}"
              f"  {r['text']}{status}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", default=make_inputs.default_cli())
    ap.add_argument("--no-peers", action="store_true", help="time quillbox-cli only")
    ap.add_argument("--only", default="", help="comma-separated input names")
    ap.add_argument("--runs", type=int, default=1,
                    help="time tr and quillbox-cli N times each and keep the fastest (a loaded machine)")
    args = ap.parse_args()
    timeout = float(os.environ.get("QB_BENCH_TIMEOUT", "120"))
    work = make_inputs.bench_dir()
    only = set(filter(None, args.only.split(",")))
    if not all(os.path.exists(os.path.join(work, n + ".sql")) for n, _, _ in OURS):
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_inputs.py")], check=True)
    path = lambda name: os.path.join(work, name + ".sql")
    out_path = os.path.join(work, "out.txt")
    rows, ours, tr = [], {}, {}
    for name, op, extra in OURS:
        if only and name not in only:
            continue
        mb = os.path.getsize(path(name)) / MB
        if name not in tr and shutil.which(TR[0]):
            sec, peak, status = run_best(TR, path(name), out_path, timeout, args.runs)
            tr[name] = sec if status == 0 else None
            rows.append(dict(input=name, tool=" ".join(TR), mb=mb, sec=sec, peak=peak,
                             status=status, out=os.path.getsize(out_path), text=""))
        sec, peak, status = run_best([args.cli, op] + extra, path(name), out_path, timeout,
                                     args.runs)
        check = text_check(path(name), out_path, True) if op == "indent-sql" and status == 0 else ""
        tool = "quillbox-cli " + " ".join([op] + extra[1::2])
        if tr.get(name) and status == 0:
            tool += f" ({sec / tr[name]:.1f}x tr)"
        rows.append(dict(input=name, tool=tool, mb=mb, sec=sec, peak=peak, status=status,
                         out=os.path.getsize(out_path), text=check))
        if op == "indent-sql" and not extra:
            ours[name] = sec
    if not args.no_peers:
        for peer, command in install_peers(work).items():
            for name in PEER_INPUTS:
                if only and name not in only:
                    continue
                sec, peak, status = run(command(path(name)), path(name), out_path, timeout)
                check = text_check(path(name), out_path, False) if status == 0 else ""
                mb = os.path.getsize(path(name)) / MB
                ratio = f" ({sec / ours[name]:.0f}x)" if name in ours and status == 0 else ""
                rows.append(dict(input=name, tool=peer + ratio, mb=mb, sec=sec, peak=peak,
                                 status=status, out=os.path.getsize(out_path), text=check))
    report(rows)
    if "realistic-1mb" in ours and "realistic-10mb" in ours:
        print(f"\nindent-sql time from 1 MB to 10 MB: x{ours['realistic-10mb'] / ours['realistic-1mb']:.1f}"
              "; (Nx) after a peer: its time over quillbox-cli's on the same input"
              "; (N.Nx tr) after ours: its time over that of `tr a-z A-Z` on the same input")


if __name__ == "__main__":
    main()
