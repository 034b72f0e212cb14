#!/usr/bin/env python3
"""The code of every shipped profile, compiled or run by its language's own toolchain.

For each profile, plus-sql turns every SQL text into code; each piece of code goes into a function
of one minimal program, which prints the string it built. The printed strings must equal, byte for
byte, the SQL lines joined as the program joins them (with the profile's blank at each line end,
line comments carried as block comments, and without the final ";"). The SQL texts: generated ones with both quotes, backslashes, double-byte
text and empty lines, and every file of queries/ in the SQL corpus beside the source tree.

Usage: profile_toolchains.py QUILLBOX_CLI SOURCE_DIR
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

CLI, SOURCE = sys.argv[1], sys.argv[2]

FRAGMENTS = ['SELECT', ' ', '\t', 'a', '"', "'", '""', "''", '\\', '\\\\', '\\"', "\\'", '\\n',
             '\\u0022', '表', 'ソ', '能', '十', '　', 'ｱ', ';', '--', '/*', '*/', '$sql', '{$a}',
             '#{x}', '%s', '%d', '{0}', '??=', '&', '_', '+', '`', '@"', '$"', 'r"', '"""', '#']


def generated_texts():
    rng = random.Random(15)
    texts = ['SELECT "Order", \'it\'\'s\' FROM t WHERE p LIKE \'%\\_%\' ESCAPE \'\\\';',
             '', '\r\n\r\n', '表示\\ソ\\\r\n"\\"', ';', 'x;  ']
    for _ in range(40):
        lines = [''.join(rng.choice(FRAGMENTS) for _ in range(rng.randint(0, 10)))
                 for _ in range(rng.randint(1, 6))]
        texts.append('\r\n'.join(lines) + ('\r\n' if rng.random() < 0.5 else ''))
    return texts


def corpus_texts():
    folder = os.path.join(SOURCE, '..', 'shared', 'corpus', 'queries')
    if not os.path.isdir(folder):
        print('no SQL corpus at', folder, '- only generated texts')
        return []
    texts = []
    for name in sorted(os.listdir(folder)):
        if name.endswith('.sql'):
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                texts.append(f.read().replace('\r\n', '\n').replace('\n', '\r\n'))
    return texts


def carry_comments(lines):
    """Line comments as block comments, as plus-sql writes them: the code joins its strings
    without line breaks, so "--text" becomes "/*text*/" ("*/" inside as "* /"), the line's
    closing blanks behind it; a line that ends inside a block comment gets a space at its end."""
    quote, block, out = None, False, []
    for line in lines:
        i = 0
        while i < len(line):
            if block:
                end = line.find('*/', i)
                block, i = (end < 0), (len(line) if end < 0 else end + 2)
            elif quote:
                end = line.find(quote, i)
                quote, i = (quote if end < 0 else None), (len(line) if end < 0 else end + 1)
            elif line.startswith('--', i):
                text = line[i + 2:]
                body = text.rstrip(''.join(chr(c) for c in range(33)))
                line = line[:i] + '/*' + body.replace('*/', '* /') + '*/' + text[len(body):]
                break
            elif line.startswith('/*', i):
                block, i = True, i + 2
            elif line[i] in '\'"':
                quote, i = line[i], i + 1
            else:
                i += 1
        if block and not line.endswith(' '):
            line += ' '
        out.append(line)
    return out


def expected(sql, plus_last_space, last_kanma):
    """The string the code builds: the lines as plus-sql puts them into its literals, joined."""
    lines = sql.replace('\n', '').split('\r')
    if lines and lines[-1] == '':
        lines.pop()
    lines = carry_comments(lines)
    if plus_last_space:
        lines = [l if l.endswith(' ') else l + ' ' for l in lines]
    if last_kanma and lines:
        trimmed = lines[-1].rstrip(''.join(chr(c) for c in range(33)))
        if trimmed.endswith(';'):
            lines[-1] = trimmed[:-1]
    return ''.join(lines)


def plus_sql(profile, sql):
    run = subprocess.run([CLI, 'plus-sql', '--profile', profile], input=sql.encode('utf-8'),
                         capture_output=True, check=True)
    return run.stdout.decode('utf-8')


# Per language: the program around the functions, one function, the tools to build and run it.
def python_program(bodies):
    fns = ''.join(f'def t{i}():\r\n{b}    return sql\r\n\r\n' for i, b in enumerate(bodies))
    calls = ''.join(f'sys.stdout.buffer.write(t{i}().encode("utf-8") + b"\\0")\r\n'
                    for i in range(len(bodies)))
    return 'import sys\r\n\r\n' + fns + calls


def js_program(bodies):
    fns = ''.join(f'function t{i}() {{\r\n  let sql;\r\n{b}  return sql;\r\n}}\r\n'
                  for i, b in enumerate(bodies))
    calls = ''.join(f'out.push(t{i}());\r\n' for i in range(len(bodies)))
    return ('const out = [];\r\n' + fns + calls +
            'process.stdout.write(Buffer.from(out.map((s) => s + "\\0").join(""), "utf8"));\r\n')


def php_program(bodies):
    fns = ''.join(f'function t{i}() {{\r\n{b}  return $sql;\r\n}}\r\n' for i, b in enumerate(bodies))
    calls = ''.join(f'echo t{i}(), "\\0";\r\n' for i in range(len(bodies)))
    return '<?php\r\n' + fns + calls


def java_program(bodies):
    fns = ''.join(f'  static String t{i}() {{\r\n    String sql;\r\n{b}    return sql;\r\n  }}\r\n'
                  for i, b in enumerate(bodies))
    calls = ''.join(f'    w(t{i}());\r\n' for i in range(len(bodies)))
    return ('public class Main {\r\n' + fns +
            '  static void w(String s) throws Exception {\r\n'
            '    System.out.write(s.getBytes("UTF-8"));\r\n    System.out.write(0);\r\n  }\r\n'
            '  public static void main(String[] a) throws Exception {\r\n' + calls +
            '    System.out.flush();\r\n  }\r\n}\r\n')


def csharp_program(bodies):
    fns = ''.join(f'  static string T{i}() {{\r\n    string sql;\r\n{b}    return sql;\r\n  }}\r\n'
                  for i, b in enumerate(bodies))
    calls = ''.join(f'    W(o, T{i}());\r\n' for i in range(len(bodies)))
    return ('using System;\r\nusing System.IO;\r\nusing System.Text;\r\nclass Program {\r\n' + fns +
            '  static void W(Stream o, string s) {\r\n'
            '    byte[] b = new UTF8Encoding(false).GetBytes(s + "\\0");\r\n'
            '    o.Write(b, 0, b.Length);\r\n  }\r\n'
            '  static void Main() {\r\n    Stream o = Console.OpenStandardOutput();\r\n' + calls +
            '    o.Flush();\r\n  }\r\n}\r\n')


def cpp_program(bodies):
    fns = ''.join(f'std::string t{i}() {{\r\n  std::string sql;\r\n{b}  return sql;\r\n}}\r\n'
                  for i, b in enumerate(bodies))
    calls = ''.join(f'  w(t{i}());\r\n' for i in range(len(bodies)))
    return ('#include <cstdio>\r\n#include <string>\r\n' + fns +
            'static void w(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); '
            'std::fputc(0, stdout); }\r\nint main() {\r\n' + calls + '}\r\n')


def pascal_program(bodies):
    fns = ''.join(f'function T{i}: AnsiString;\r\nvar StrSQL: AnsiString;\r\nbegin\r\n{b}'
                  f'  T{i} := StrSQL;\r\nend;\r\n\r\n' for i, b in enumerate(bodies))
    calls = ''.join(f'  W(T{i});\r\n' for i in range(len(bodies)))
    # Bytes in, bytes out: no code page of the source, no conversion when writing.
    return ('program Main;\r\n{$mode objfpc}{$H+}\r\n' + fns +
            'procedure W(const s: AnsiString);\r\nconst Z: AnsiChar = #0;\r\nbegin\r\n'
            '  if Length(s) > 0 then FileWrite(StdOutputHandle, s[1], Length(s));\r\n'
            '  FileWrite(StdOutputHandle, Z, 1);\r\nend;\r\n\r\n'
            'begin\r\n' + calls + 'end.\r\n').replace('program Main;', 'program Main;\r\nuses SysUtils;')


LANGUAGES = [
    # profile, tools that must exist, file name, program maker, build commands, run command
    ('Python', ['python3'], 'main.py', python_program, [], ['python3', 'main.py']),
    ('JavaScript/TypeScript', ['node'], 'main.js', js_program, [], ['node', 'main.js']),
    ('PHP', ['php'], 'main.php', php_program, [], ['php', 'main.php']),
    ('Java', ['javac', 'java'], 'Main.java', java_program,
     [['javac', '-encoding', 'UTF-8', 'Main.java']], ['java', '-cp', '.', 'Main']),
    ('C#', ['mcs', 'mono'], 'main.cs', csharp_program,
     [['mcs', '-codepage:utf8', '-out:main.exe', 'main.cs']], ['mono', 'main.exe']),
    ('C++', ['g++'], 'main.cpp', cpp_program,
     # Trigraphs such as ??= are gone from the language since C++17: the warning about them is
     # all that is left.
     [['g++', '-std=c++17', '-Wall', '-Werror', '-Wno-trigraphs', '-o', 'main', 'main.cpp']],
     ['./main']),
    ('Delphi/Pascal', ['fpc'], 'main.pas', pascal_program,
     [['fpc', '-v0', '-omain', 'main.pas']], ['./main']),
]

PACKAGES = {'python3': 'python3', 'node': 'nodejs', 'php': 'php-cli', 'javac': 'default-jdk-headless',
            'java': 'default-jdk-headless', 'mcs': 'mono-mcs', 'mono': 'mono-mcs', 'g++': 'g++',
            'fpc': 'fpc'}

# The switches of these shipped profiles, written here rather than read from the program under
# test: every SQL line ends in a blank (PlusLastSpace), the final ";" goes (LastKanma).
PLUS_LAST_SPACE, LAST_KANMA = True, True


def main():
    texts = generated_texts() + corpus_texts()
    failures = 0
    for profile, tools, file_name, program, builds, run in LANGUAGES:
        missing = [t for t in tools if shutil.which(t) is None]
        if missing:
            print(f'FAIL {profile}: {", ".join(missing)} not installed '
                  f'(package {PACKAGES[missing[0]]}, see scripts/install-deps.sh)')
            failures += 1
            continue
        bodies = [plus_sql(profile, t) for t in texts]
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, file_name), 'w', encoding='utf-8', newline='') as f:
                f.write(program(bodies))
            try:
                for build in builds:
                    subprocess.run(build, cwd=folder, capture_output=True, check=True, timeout=600)
                out = subprocess.run(run, cwd=folder, capture_output=True, check=True,
                                     timeout=600).stdout
            except subprocess.CalledProcessError as e:
                print(f'FAIL {profile}: {" ".join(e.cmd)} exit {e.returncode}\n'
                      f'{e.stdout.decode(errors="replace")[-3000:]}'
                      f'{e.stderr.decode(errors="replace")[-3000:]}')
                failures += 1
                continue
        built = out.split(b'\0')[:-1]
        plus_last_space, last_kanma = PLUS_LAST_SPACE, LAST_KANMA
        wrong = [i for i, t in enumerate(texts)
                 if i >= len(built) or built[i] != expected(t, plus_last_space, last_kanma).encode()]
        if len(built) != len(texts) or wrong:
            i = wrong[0] if wrong else len(built)
            got = built[i] if i < len(built) else b'(nothing)'
            print(f'FAIL {profile}: text {i} of {len(texts)}:\n  want '
                  f'{expected(texts[i], plus_last_space, last_kanma).encode()!r}\n  got  {got!r}')
            failures += 1
        else:
            print(f'ok   {profile}: {len(texts)} texts built exactly')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
