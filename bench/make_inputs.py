#!/usr/bin/env python3
"""Builds the SQL benchmark inputs: realistic text from the SQL corpus, and inputs made to defeat
a naive formatter. Everything goes to QB_BENCH_DIR (default: quillbox-bench in the system's
temporary folder), never into the repository.

The corpus is ../shared/corpus beside the repository root, or QB_CORPUS_DIR.

Usage: bench/make_inputs.py
"""
import argparse
import os
import random
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MB = 1 << 20


def bench_dir():
    d = os.environ.get("QB_BENCH_DIR") or os.path.join(tempfile.gettempdir(), "quillbox-bench")
    os.makedirs(d, exist_ok=True)
    return d


def corpus_dir():
    d = os.environ.get("QB_CORPUS_DIR") or os.path.join(ROOT, "..", "shared", "corpus")
    if not os.path.isdir(os.path.join(d, "queries")):
        sys.exit(f"make_inputs: no corpus at {d} (set QB_CORPUS_DIR)")
    return d


def default_cli():
    return os.environ.get("QB_CLI") or os.path.join(ROOT, "build", "native", "cli", "quillbox-cli")


def crlf(text):
    """Line breaks as the clipboard holds them."""
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def statements(corpus):
    q = os.path.join(corpus, "queries")
    out = []
    for name in sorted(os.listdir(q)):
        if name.endswith(".sql"):
            with open(os.path.join(q, name), encoding="ascii") as f:
                out.append((name, crlf(f.read().strip()) + "\r\n"))
    return out


def mix(parts, size, seed):
    """Statements drawn at random (with a fixed seed) until the text has the size."""
    rng = random.Random(seed)
    out, n = [], 0
    while n < size:
        s = rng.choice(parts)
        out.append(s)
        n += len(s)
    return "".join(out)


def plus_sql(text):
    """The string-building code that plus-sql makes with the default settings."""
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    body = "".join(f'    StrSQL = StrSQL + "{line}"\r\n' for line in lines)
    return '    StrSQL = ""\r\n' + body


def adversarial():
    """Inputs of about 1 MB that make a naive cutter rescan or copy the rest again and again."""
    quoted = "SELECT '" + "x" * MB + "' FROM t"
    group = "(" + "a + b * 2, " * (MB // 11) + "c)"
    # 10,000 nested parentheses inside an expression, then conditions up to a megabyte.
    nested = "SELECT " + "f(a, " * 10000 + "1" + ")" * 10000 + " AS x FROM t WHERE "
    nested += "a = 1 AND " * ((MB - len(nested)) // 10) + "b = 2"
    # 10,000 bare nested groups: each starts a line one level deeper, so the output grows with
    # the square of the depth; run with IndentCnt=0 to time the cutting alone.
    bare = "(" * 10000 + "x = 1 AND " * ((MB - 20000) // 10) + "y" + ")" * 10000
    no_keyword = "abc def ghi " * (MB // 12)
    in_list = "SELECT a FROM t WHERE x IN (" + ", ".join(str(1000000 + i) for i in range(100000)) + ")"
    return {
        "adv-quoted": quoted,
        "adv-group": group,
        "adv-nested": nested,
        "adv-nested-bare": bare,
        "adv-no-keyword": no_keyword,
        "adv-in-list": in_list,
    }


def japanese(text):
    """The statements with a Japanese comment ahead of each and a Japanese string in some: text as a
    Japanese user pastes it, with double-byte characters in every few lines."""
    out = []
    for i, line in enumerate(text.split("\r\n")):
        if i % 4 == 0 and line:
            out.append("-- 顧客ごとの売上を集計する（第%d版）" % i)
        if i % 7 == 3 and line.startswith("SELECT"):
            line = line.replace("SELECT", "SELECT '日本語の値' AS 名前,", 1)
        out.append(line)
    return "\r\n".join(out)


def main():
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    out = bench_dir()
    stmts = statements(corpus_dir())
    every = [s for name, s in stmts]
    files = {
        "realistic-1mb": mix(every, MB, 1),
        "realistic-10mb": mix(every, 10 * MB, 1),
        "realistic-lf-1mb": mix(every, MB, 2).replace("\r\n", "\n"),
        "code-1mb": plus_sql(mix(every, MB * 10 // 17, 3)),
        "code-10mb": plus_sql(mix(every, 10 * MB * 10 // 17, 3)),
    }
    files.update(adversarial())
    # A 10 MB SELECT list of one-letter items, ten to a line: one piece for every three bytes.
    items = "".join("abcdefghijklmnopqrstuvwxyz"[i % 26] + (",\r\n" if i % 10 == 9 else ", ")
                    for i in range(10 * MB // 31 * 10))
    files["tiny-items-10mb"] = "SELECT " + items + "z\r\nFROM t\r\n"
    ja = japanese(mix(every, 10 * MB * 4 // 5, 4))
    encodings = {"ja-utf8-10mb": "utf-8", "ja-cp932-10mb": "cp932"}
    for name, text in files.items():
        with open(os.path.join(out, name + ".sql"), "w", encoding="ascii", newline="") as f:
            f.write(text)
    for name, encoding in encodings.items():
        with open(os.path.join(out, name + ".sql"), "w", encoding=encoding, newline="") as f:
            f.write(ja)
    files.update(encodings)
    print(f"make_inputs: {len(files)} inputs in {out} from all {len(stmts)} corpus statements")


if __name__ == "__main__":
    main()
